#pragma once

#include "engine/Core.h"
#include "game/core/screens/IScreenElement.h"

class PhaseProgressBar;

/// Holds a place for a phase's quality bar in a composition.
class WidgetPhaseProgress : public Component, public IScreenElement {
public:
    void Show(bool) override { Self().SetActive(true); }
    void Hide(bool) override { Self().SetActive(false); }

    Prefab<PhaseProgressBar> progressBarTemplate;
};

/// Holds a place for the phases' rates in a composition.
class WidgetPhasesRate : public Component, public IScreenElement {
public:
    void Show(bool) override { Self().SetActive(true); }
    void Hide(bool) override { Self().SetActive(false); }
    void Clear() {}
};
