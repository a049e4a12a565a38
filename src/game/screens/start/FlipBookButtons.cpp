/*
 * Plays a start button's pictures when it is pressed, moves it out of the way and then runs its
 * click action. ResetLook undoes both the picture and the move, so that the button can be used
 * again. Waits and moves go by real time, while the pictures are timed by counting frames.
 */
#include "game/screens/start/FlipBookButtons.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace {

constexpr float WindUpSeconds = 0.07f;
constexpr float RolledAwayX = 1000, DroppedY = -700;

}  // namespace

void FlipBookButton::ResetLook() {
    // Needs at least one picture, since front() on an empty vector is undefined.
    ShowFrame(buttonAnimation.front());
}

void FlipBookButton::ShowFrame(const SpritePtr& frame) {
    buttonImage->sprite = frame;
    buttonImage->SetNativeSize();
}

Task FlipBookButton::PlayFrames(int stepsPerFrame) {
    for (const SpritePtr& frame : buttonAnimation) {
        ShowFrame(frame);
        // Ten pictures at 2 steps each take 20 frames, a third of a second at 60 frames a second.
        for (int step = 0; step < stepsPerFrame; ++step) co_await NextFrame();
    }
}

void RollButton::ResetLook() {
    FlipBookButton::ResetLook();
    Self().SetLocalPosition({0, Self().LocalPosition().y, 0});
}

Task RollButton::Press() {
    co_await WaitReal(WindUpSeconds);
    co_await PlayFrames(2);
    Tween::LocalMoveX(this, RolledAwayX, 0.9f).RealTime();
    // The move lasts 0.9 seconds, so the action runs while the button is still sliding.
    co_await WaitReal(0.26f);
    InvokeOnClickAction();
}

void SqueezeButton::ResetLook() {
    // Passes over RollButton's reset, which would put the local x at 0.
    FlipBookButton::ResetLook();
    RectTransform& rect = RectTransform::Of(this);
    rect.SetAnchoredPosition({RestX, rect.AnchoredPosition().y});
}

void WokButton::ResetLook() {
    FlipBookButton::ResetLook();
    RectTransform& rect = RectTransform::Of(this);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, 0});
}

Task WokButton::Press() {
    co_await WaitReal(WindUpSeconds);
    // Not awaited, so that the pictures play during the fall.
    RectTransform::Of(this).TweenAnchoredY(DroppedY, 0.7f).Ease(Ease::Flash).RealTime();
    co_await PlayFrames(1);
    co_await WaitReal(0.6f);
    InvokeOnClickAction();
}
