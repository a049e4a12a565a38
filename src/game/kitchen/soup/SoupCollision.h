#pragma once

class Kettle;

/// Ends the stream on its node where it lands, and tells the kettle where that is.
class SoupCollision : public Component {
public:
    Ref<Kettle> kettle;

private:
    void OnUpdate() override;
};
