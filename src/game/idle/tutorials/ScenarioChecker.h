/*
 * Runs a scenario only while the game config's `use_scenarios` is exactly 1; the scenario still
 * tests its own conditions.
 */
#pragma once

#include "game/core/Singleton.h"
#include "game/idle/tutorials/Scenario.h"
#include "sdk/MoxKit.h"

/// The switch through which all scenarios pass.
class ScenarioChecker : public Singleton<ScenarioChecker> {
public:
    void CheckForScenario(const Scenario& scenario) const {
        if (MoxKit::gameConfig().use_scenarios == 1) scenario.Execute();
    }

protected:
    void Setup() override {}
};
