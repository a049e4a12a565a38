#pragma once

#include "game/kitchen/dishes/DishDropPhase.h"

/// Serves the filled dish: drops it onto the plate before the customer.
class WokSurvingFinishPhase : public DishDropPhase {
public:
    void Launch(Node& wok);

    Node* SurvingDish() const { return _survingDish.Get(); }
    Node& Dishlate() const { return *_dishPlate; }
    ::WokPhaseType WokPhaseType() const { return ::WokPhaseType::Finish; }

    /// What the customer is served. Its own mesh shows only when the player chose no plate.
    Ref<Node> _dishPlate;

private:
    void OnLanded(Node& dish) override;
    Task LayPlate();

    Ref<Node> _survingDish;
};
