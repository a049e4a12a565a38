#pragma once

#include "game/core/order/IOrder.h"
#include "game/rolling/IngredientTypes.h"
#include "engine/Core.h"

class ComplexSurface;
class RollingPhaseData;
class WidgetCollectIngredient;

/// The rolling phase's row in the order's result. It also feeds the bars of the ingredient panel.
class RollOrder : public Component, public IOrder {
public:
    struct IngredientProgress {
        IngredientTypes _ingredientType = IngredientTypes::None;
        float _maxLength = 0;
        float _completeLength = 0;

        float CompletePercent() const { return _completeLength >= _maxLength ? 1 : _completeLength / _maxLength; }
    };

    bool IsAccount() const override { return true; }
    OrderPhaseType PhaseType() const override { return OrderPhaseType::Rolling; }
    int GetResult() override;

    /// Builds the panel and joins the order hub. Does nothing for null.
    void RegisterOrder(RollingPhaseData* rollingPhaseData);
    /// Takes the roll's copy of the sheet that it is rolling.
    void UpdateIngredient(ComplexSurface& ingredient);
    void AddBadInfluence(int badEffect) { _badEffectValue += badEffect; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void RegisterProgreses();
    void RegisterSurface(ComplexSurface& surface);
    void UpdateIngredientByType(IngredientTypes ingredientType, float completeProgressLength);

    Ref<RollingPhaseData> _rollingPhaseData;
    std::vector<Ref<ComplexSurface>> _registeredSurfaces;
    Ref<WidgetCollectIngredient> _ingredientsDisplay;
    int _badEffectValue = 0;
    std::vector<IngredientProgress> _ingredientProgresses;
};
