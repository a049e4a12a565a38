/*
 * Swaps the kitchen's cover for its furniture, and plays the opening show: the camera goes to the
 * kitchen, the effects play, and the camera is back before the caller hears of it.
 */
#include "game/idle/progress/KitchenUnlockDisplay.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "game/core/controls/LocalizationText.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/idle/room/Room.h"
#include "game/idle/room/ScreenRoom.h"

void KitchenUnlockDisplay::UpdateInformation(int upgradeSteps) {
    _infoText->SetContext(upgradeSteps);
}

void KitchenUnlockDisplay::HideBlockPanel() {
    _hidePanel->SetActive(false);
    for (const Ref<Node>& piece : coveredFurniture) piece->SetActive(true);
}

Node& KitchenUnlockDisplay::InfoTextObject() const {
    return _infoText->Self();
}

void KitchenUnlockDisplay::FocusHide(Action onExitFocus) {
    focus = StartTask(Focusing(std::move(onExitFocus)));
}

// The waits go by real time: 1 second to get there, 3 to look and 1 to return, 5 in all.
Task KitchenUnlockDisplay::Focusing(Action onExitFocus) {
    constexpr float MoveSeconds = 1, LookSeconds = 3;
    const Ref<ScreenRoom> screen = UIScreens::Instance().GetElement<ScreenRoom>();
    screen->SetButtonsClickable(false);
    Eye::Instance().DoCamera(_eye, MoveSeconds, false);
    co_await WaitReal(MoveSeconds);
    for (const Ref<ParticleSystem>& effect : fx) effect->Play();
    co_await WaitReal(LookSeconds);
    Eye::Instance().DoCamera(Self().GetInParents<Room>()->eye, MoveSeconds, false);
    co_await WaitReal(MoveSeconds);
    // Called while the room's buttons are still locked, so what it changes is in place before a
    // tap can come.
    onExitFocus();
    screen->SetButtonsClickable(true);
}
