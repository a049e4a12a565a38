#pragma once

#include "engine/Core.h"

class FinishDish;

/// Lays the pieces and the sauces on the dish that the customer will eat. Its node also carries a `SouceSurving`.
class RollsSurvingPhase : public Component {
public:
    void Launch();
    /// Shows or hides the dish's own plate.
    void SetFinishDishMesh(bool state);
    /// The chosen plate's places for sauce dishes, or else the dish's own.
    std::vector<Ref<Node>> SouceSurvingTranforms() const;

    Prefab<::FinishDish> finishDishPrefab;
    Ref<::FinishDish> FinishDish;

private:
    Task Surving(std::vector<Ref<Node>> pieces);
};
