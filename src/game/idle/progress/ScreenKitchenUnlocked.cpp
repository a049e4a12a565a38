/*
 * Fades in the news of the kitchen, and on a tap fades it out and hands over to the room's unlock
 * display, whose callback wakes the kitchen's items.
 */
#include "game/idle/progress/ScreenKitchenUnlocked.h"

#include "engine/ui/CanvasGroup.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/idle/camera/RoomCameraMover.h"
#include "game/idle/progress/KitchenUnlockDisplay.h"
#include "game/idle/room/IdleKitchen.h"
#include "game/idle/room/Room.h"
#include "game/idle/room/RoomShower.h"

void ScreenKitchenUnlocked::Show(bool) {
    CanvasGroup& group = Self().Require<CanvasGroup>();
    Self().SetActive(true);
    group.SetAlpha(0);
    Tween::Fade(group, 1, 0.4f);
    // Assigned, not added, so showing the screen again does not make one tap count twice.
    collectButton->OnClickAction = [this] { OnCollectClick(); };
}

void ScreenKitchenUnlocked::Hide(bool immediately) {
    if (immediately) return Self().SetActive(false);
    Tween::Fade(Self().Require<CanvasGroup>(), 0, 0.5f).OnComplete(this, [this] { Hide(true); });
}

void ScreenKitchenUnlocked::OnCollectClick() {
    VibrationInitiator::Instance().QuickVibrate();
    Hide(false);
    const Ref<Room> room = RoomShower::Instance().room;
    if (!room) return;
    // The show drives the camera itself, so the mover stays off until the callback.
    RoomCameraMover::IsEnabled = false;
    room->_kitchenUnlockDisplay->FocusHide([room] {
        RoomCameraMover::IsEnabled = true;
        room->_idleKitchen->ActivateItems();
    });
}
