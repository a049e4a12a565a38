/*
 * Swings the blade along a sine and gives each forward swing a trail of its own, which is detached
 * and faded once the swing turns back.
 */
#include "game/rolling/hazards/Knife.h"

#include "game/rolling/hazards/KnifeTrail.h"

void Knife::OnUpdate() {
    const float step = Time::Delta() * speed;
    const bool isRising = std::sin(time) > std::sin(time - step);
    if (isRising && !_sliceTrail) {
        _sliceTrail = Instantiate(trailPrefab, _sliceSpawnPosition->Position(), Quat::Identity, root);
    } else if (!isRising && _sliceTrail) {
        _sliceTrail->Self().SetParent(nullptr);
        _sliceTrail->Hide();
        _sliceTrail = nullptr;
    }
    // Maps the sine from -1..1 to 0..1, so limits of -45 and 45 give 0 degrees at a sine of 0.
    root->SetLocalRotation(Quat::AngleAxis(Math::Lerp(angle.x, angle.y, (std::sin(time) + 1) / 2), axis));
    time += step;
}
