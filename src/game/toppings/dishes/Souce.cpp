/*
 * Drops the dish with a tween and decides on landing what becomes of it: it joins its new parent
 * with sound, vibration and an effect, or is destroyed if that parent is null by then.
 */
#include "game/toppings/dishes/Souce.h"

#include "game/core/audio/Sounds.h"
#include "game/core/haptics/VibrationInitiator.h"

namespace {

constexpr float EffectSeconds = 1;

}  // namespace

void Souce::LaunchTo(Vec3 targetPosition, Ref<Node> par) {
    Tween::Move(this, targetPosition, _moveDuration).Ease(_dropCurve).OnComplete(this, [this, par] {
        if (!par) {
            Destroy(this);
            return;
        }
        Sounds::Play(&Sounds::sauceLand);
        Self().SetParent(par);
        VibrationInitiator::Instance().QuickVibrate();
        // The effect is a separate object and is removed after a second.
        Destroy(Instantiate(_dropEffect, Self().Position(), Self().Rotation()), EffectSeconds);
    });
}
