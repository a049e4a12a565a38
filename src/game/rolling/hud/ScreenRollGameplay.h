#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"
#include "game/progression/keys/IDisplayKey.h"

/// Holds the places of the rolling phase's quality bar and of its row of keys.
class ScreenRollGameplay : public Component, public IScreenElement, public KeyDisplayer {
public:
    void Show(bool) override { Self().SetActive(true); }
    void Hide(bool) override { Self().SetActive(false); }
    Node& ProgressBarTransform() const { return *_progressBarTransform; }

    Ref<Node> _progressBarTransform;
};
