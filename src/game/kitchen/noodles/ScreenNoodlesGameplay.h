#pragma once

#include "game/core/screens/IScreenElement.h"
#include "game/progression/keys/IDisplayKey.h"

/// Holds the noodle phase's quality bar and its row of keys.
class ScreenNoodlesGameplay : public Component, public IScreenElement, public KeyDisplayer {
public:
    void Show(bool /*immediately*/) override { Self().SetActive(true); }
    void Hide(bool /*immediately*/) override { Self().SetActive(false); }
    Node& ProgressBarTransform() const { return *_progressBarTransform; }

    Ref<Node> _progressBarTransform;
};
