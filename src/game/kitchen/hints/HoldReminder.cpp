/*
 * Measures the time since the last touch, so each update with the pointer held restarts the wait.
 */
#include "game/kitchen/hints/HoldReminder.h"

#include "engine/platform/Input.h"
#include "game/core/screens/IScreenElement.h"

void HoldReminder::Begin(Ref<IScreenElement> hintToShow, bool showNow) {
    hint = hintToShow;
    _lastTimeTutorial = Time::Now();
    if (showNow) Show();
}

void HoldReminder::Update() {
    if (!hint) return;
    if (Input::Pointer().held) {
        Dismiss();
    } else if (!_isTutorialActive && Time::Now() - _lastTimeTutorial > _delayBetweenTutorials) {
        Show();
    }
}

void HoldReminder::Dismiss() {
    _lastTimeTutorial = Time::Now();
    // The exchange lets Hide run just once per showing, however long the pointer is held.
    if (std::exchange(_isTutorialActive, false) && hint) hint->Hide(false);
}

void HoldReminder::End() {
    // Has to come before the hint is cleared, or one on show would stay there.
    Dismiss();
    hint = nullptr;
}

void HoldReminder::Show() {
    _isTutorialActive = true;
    hint->Show(false);
}
