#pragma once

#include "engine/Core.h"

class CanvasGroup;

/// The texts of the city tutorial. The restaurants' plates make way for them.
class BigCityUITutorial : public Component {
public:
    void ActivateStep(int step, bool immediatly);
    void HideAllSteps(bool immediatly) { ActivateStep(NoStep, immediatly); }

    Ref<CanvasGroup> _restaurantInfoPanel;
    std::vector<Ref<CanvasGroup>> _tutorialSteps;

private:
    static constexpr int NoStep = -1;
};
