#pragma once

#include "game/core/order/IOrder.h"
#include "game/kitchen/dishes/DishDropPhase.h"

class WidgetTutorialWokOpen;
class Wok;

/// The player folds the noodle box shut. It cannot go wrong, and does not count in the order's average.
class WokSurvingPhase : public Component, public IOrder {
public:
    void Launch();
    void StopTutorialUpdate() { _tutorialCoroutine.Stop(); }

    bool IsAccount() const override { return false; }
    OrderPhaseType PhaseType() const override { return OrderPhaseType::Wok; }
    int GetResult() override;

    ::Wok* Wok() const;
    ::WokPhaseType WokPhaseType() const { return ::WokPhaseType::Surving; }
    bool IsTutorialInShowProcess() const { return _tutorialInShow; }
    void SetIsTutorialInShowProcess(bool inShow) { _tutorialInShow = inShow; }

    Ref<Camera> _camera;
    /// Seconds without a touch after which the hint shows.
    float _tutorialAppearTime = 3;

private:
    void OnDestroy() override;
    void ShowTutorial();
    Task TutorialUpdate();

    Ref<::Wok> _wok;
    Ref<WidgetTutorialWokOpen> hint;
    bool _tutorialInShow = false;
    TaskHandle _tutorialCoroutine;
};
