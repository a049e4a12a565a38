#pragma once

#include "engine/Core.h"
#include "engine/render/SpriteRenderer.h"

/// The stains of a cut: the sprites below it, which take a colour and then fade away.
class DropPartiecle : public Component {
public:
    /// They outlast `duration` a little.
    void SetColor(Color color, float duration) {
        for (SpriteRenderer* sprite : Sprites()) {
            Tween::KillAll(sprite);
            sprite->SetTint(color);
            Tween::Fade(*sprite, 0, duration + LingerSeconds).Ease(_curve);
        }
    }

    Curve _curve;

private:
    static constexpr float LingerSeconds = 1.5f;

    void OnCreate() override {
        for (SpriteRenderer* sprite : Sprites()) sprite->SetAlpha(0);
    }
    std::vector<SpriteRenderer*> Sprites() const { return Self().GetAllInChildren<SpriteRenderer>(); }
};
