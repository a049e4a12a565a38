#pragma once

#include "game/core/screens/IScreenElement.h"
#include "game/progression/keys/IDisplayKey.h"

class PhaseProgressBar;

/// The screen of a fish mini-game: a place for the quality bar and one for the keys, and nothing else to see.
class FishHudScreen : public Component, public IScreenElement, public KeyDisplayer {
public:
    /// How long after the start of its phase the bar and the keys appear.
    static constexpr float DelaySeconds = 0.3f;

    void Show(bool) override { Self().SetActive(true); }
    void Hide(bool) override { Self().SetActive(false); }

    Node& ProgressBarTransform() const { return *_progressBarTransform; }
    /// Shows a new bar, in place of the last one, and the keys.
    PhaseProgressBar& ShowBarAndKeys(const Prefab<PhaseProgressBar>& prefab);

    Ref<Node> _progressBarTransform;
};

class ScreenSashimiGameplay : public FishHudScreen {};

class ScreenNigiriGameplay : public FishHudScreen {};
