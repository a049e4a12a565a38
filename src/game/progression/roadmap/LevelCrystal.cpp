#include "game/progression/roadmap/LevelCrystal.h"

#include "engine/physics/Collider.h"
#include "game/core/screens/UIScreens.h"
#include "game/progression/PickUpPicture.h"
#include "game/progression/wallet/WidgetWallet.h"

void LevelCrystal::OnCreate() {
    Tween::Rotate(this, {0, 360, 0}, 10, RotateMode::WorldAdd).Ease(Ease::Linear);
}

void LevelCrystal::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger()) return;
    // The node lasts to the end of the step, in which more colliders may enter.
    if (std::exchange(isCollected, true)) return;
    ++crystalsCollectedOnLevel;
    Instantiate(fxPrefab, Self().Position());
    ShowPickUpPicture(crystalSpritePrefab, Self().Position(),
                      [] { UIScreens::Instance().GetElement<WidgetWallet>()->UpdateCrystalsCounter(true); });
    Destroy(this);
}
