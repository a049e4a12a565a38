#pragma once

#include "engine/physics/Layers.h"

class Kettle;

/// Ends the stream on its node where it lands, and tells the kettle where that is.
class SoupCollision : public Component {
public:
    Ref<Kettle> kettle;
    LayerMask collisionMask = LayerMask::Default();

private:
    void OnUpdate() override;
};
