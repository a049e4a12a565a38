/*
 * Takes a button through appearing, sinking and rising under the pointer, and acting on a click.
 * The pointer handlers all test isClickable, which activation sets unless told not to and a click
 * clears on a button that is not reusable. ActAndLock then runs the action before it locks
 * touches.
 */
#include "game/core/controls/CustomButton.h"

#include "engine/ui/UiImage.h"
#include "game/core/audio/Sounds.h"
#include "game/core/controls/PopIn.h"
#include "game/core/screens/UIScreens.h"

namespace {

constexpr float PressSeconds = 0.2f;
constexpr float LockSeconds = 0.5f;

}  // namespace

void CustomButton::OnCreated() {
    buttonImage = Self().Get<UiImage>();
}

void CustomButton::OnActivated() {
    if (!notSetisClickableOnEnable) isClickable = true;
    if (!noShowingAnimation) PopIn(Self());
}

void CustomButton::OnPointerDown(const PointerEvent&) {
    if (!isClickable) return;
    buttonScaleTweener = Tween::Scale(this, scaleOnPress, PressSeconds).RealTime();
    Sounds::Play(&Sounds::clickDown);
}

void CustomButton::OnPointerUp(const PointerEvent&) {
    if (!isClickable) return;
    buttonScaleTweener.Kill();
    buttonScaleTweener = Tween::Scale(this, 1, PressSeconds).RealTime();
    Sounds::Play(&Sounds::clickUp);
}

void CustomButton::OnPointerClick(const PointerEvent&) {
    if (!isClickable) return;
    // Cleared before the action runs, so an action that resets the button or makes it clickable
    // has the last word.
    if (!reusable) isClickable = false;
    ActAndLock();
}

void CustomButton::ActAndLock() {
    InvokeOnClickAction();
    UIScreens::Instance().WaitInteractable(LockSeconds);
}

void CustomButton::InvokeOnClickAction() {
    // A copy, because an action may replace itself.
    if (const Action action = OnClickAction) action();
}

void CustomButton::AddClickAction(Action action) {
    OnClickAction = [earlier = OnClickAction, action] {
        if (earlier) earlier();
        action();
    };
}

void CustomButton::ResetState() {
    // Old tweens must go first, because OnActivated may start a new pop-in.
    Tween::KillAll(Self());
    StopTasks();
    OnActivated();
}
