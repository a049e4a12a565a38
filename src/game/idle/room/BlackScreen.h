#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

/// The curtain behind which the room is built and taken down. Its node carries a canvas group.
class BlackScreen : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    static constexpr float FadeSeconds = 0.3f;

    Ref<Node> _preloaderImage;
    /// Degrees a frame.
    float _spedRotate = 2;
    /// From `Show` until it has quite gone.
    bool showed = false;

private:
    void OnUpdate() override { _preloaderImage->Rotate({0, 0, _spedRotate}); }

    Tween fade;
};
