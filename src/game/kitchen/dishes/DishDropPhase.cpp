/*
 * Drops a dish onto its landing point and moves the game on when it arrives. Drop lifts the dish
 * above the point and starts the fall together with the camera move; Land then ends the phase.
 */
#include "game/kitchen/dishes/DishDropPhase.h"

#include "engine/render/Camera.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/order/GameCycle.h"
#include "game/core/world/Eye.h"

namespace {

constexpr float DropDelay = 0.5f, CameraSeconds = 1;
constexpr float EffectHeight = 0.2f, EffectSeconds = 1;

}  // namespace

void DishDropPhase::Drop(Node& dish) {
    const Vec3 landing = _wokSpawnPosition->Position();
    dish.SetParent(Self());
    dish.SetPosition(landing + Vec3::Up * _startYOffset);
    // With the default duration, the dish lands 0.5 + 0.5 = 1 second after the call, just as the
    // camera arrives.
    Tween::Move(dish, landing, _durationToTable)
        .Delay(DropDelay)
        .Ease(_dropToTableCurve)
        .OnComplete(this, [this, landed = Ref<Node>(dish)] { Land(*landed); });
    Eye::Instance().DoCamera(_camera, CameraSeconds, false);
}

void DishDropPhase::Land(Node& dish) {
    VibrationInitiator::Instance().QuickVibrate();
    // The derived phase must finish with the dish before the next phase takes over.
    OnLanded(dish);
    GameCycle::Instance().ToNextPhase();
    const Vec3 position = _wokSpawnPosition->Position() + Vec3::Up * EffectHeight;
    Destroy(Instantiate(_wokFallEffectPrefab, position, _wokFallEffectPrefab->Rotation()), EffectSeconds);
}
