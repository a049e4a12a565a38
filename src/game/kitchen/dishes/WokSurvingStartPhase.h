#pragma once

#include "game/kitchen/dishes/DishDropPhase.h"

class ISurvDish;
class Libra;

/// The kitchen section of a take-away order, where its empty dish lands.
class WokSurvingStartPhase : public DishDropPhase {
public:
    void Launch(ISurvDish& wok);
    /// Hands the zone widths to the gauge, if the section has one.
    void LaunchLibra(std::vector<float> libraZones);

    ISurvDish* Wok() const;
    ::WokPhaseType WokPhaseType() const { return ::WokPhaseType::Start; }

    Ref<Libra> _libra;

private:
    void OnLanded(Node& dish) override;

    Ref<ISurvDish> _wok;
};
