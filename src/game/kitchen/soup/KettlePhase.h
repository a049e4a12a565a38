#pragma once

#include "game/kitchen/hints/HoldReminder.h"
#include "game/kitchen/soup/SoupSubstanceData.h"

class Kettle;
class Mover;
class PhaseProgressBar;

/// Lowers the kettle over the bowl, and takes it away when the bowl is full.
class KettlePhase : public Component {
public:
    static constexpr float FullEnough = 0.9f;

    /// Either may be empty, for the phase's own.
    void SetKettle(const Prefab<Kettle>& levelKettle, SoupSubstanceDataPtr levelSoup);
    /// Calls back when the kettle has gone.
    void Launch(Action onComplete);

    Prefab<Kettle> kettlePrefab;
    SoupSubstanceDataPtr soupSubstanceData;
    Prefab<PhaseProgressBar> phaseProgressBarPrefab;

private:
    void OnUpdate() override { reminder.Update(); }
    void OnDestroy() override;
    void ShowProgressBar();
    void LaunchTutorial();
    Task AwaitFullBowl();
    Task OnComplete();

    Action OnCompleteAction;
    Ref<PhaseProgressBar> phaseProgressBar;
    Ref<Kettle> kettle;
    Ref<Mover> mover;
    HoldReminder reminder;
};
