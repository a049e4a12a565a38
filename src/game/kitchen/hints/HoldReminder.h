#pragma once

class IScreenElement;

/// Brings a hint back whenever the screen has gone untouched for a while, and takes it away at a touch.
class HoldReminder {
public:
    /// `showNow` is for the first time that the mini-game is ever played.
    void Begin(Ref<IScreenElement> hintToShow, bool showNow);
    /// Once a step.
    void Update();
    /// Counts as a touch.
    void Dismiss();
    void End();

    float _delayBetweenTutorials = 4;

private:
    void Show();

    /// Empty while the mini-game is not being played.
    Ref<IScreenElement> hint;
    double _lastTimeTutorial = 0;
    bool _isTutorialActive = false;
};
