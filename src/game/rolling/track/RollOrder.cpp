/*
 * Ties the rolling phase to the order hub and to the ingredient panel. `RegisterOrder` must come
 * first, since it supplies the phase data that the later updates rely on; until then
 * `UpdateIngredient` does nothing. The lengths gathered here only move the bars, while the result
 * itself is asked of the phase data.
 */
#include "game/rolling/track/RollOrder.h"

#include "game/core/order/OrderMediator.h"
#include "game/core/screens/UIScreens.h"
#include "game/rolling/hud/WidgetCollectIngredient.h"
#include "game/rolling/sheets/ComplexSurface.h"
#include "game/rolling/track/RollingPhaseData.h"

void RollOrder::OnCreate() {
    _ingredientsDisplay = UIScreens::Instance().GetElement<WidgetCollectIngredient>();
}

void RollOrder::OnDestroy() {
    if (!_rollingPhaseData) return;
    // The hub's entries would otherwise still point at this component once it is gone, so they are
    // handed over to the phase data, which can go on answering for the result.
    for (OrderEntry& entry : OrderMediator::orders) {
        if (entry.IsFor(*this)) entry = OrderEntry(*_rollingPhaseData);
    }
}

int RollOrder::GetResult() {
    return _rollingPhaseData ? _rollingPhaseData->GetResult() : 100;
}

void RollOrder::RegisterOrder(RollingPhaseData* rollingPhaseData) {
    if (!rollingPhaseData) return;
    _rollingPhaseData = rollingPhaseData;
    std::vector<IngredientTypes> goodTypes;
    for (const auto& ingredient : rollingPhaseData->GoodIngredients()) goodTypes.push_back(ingredient._ingredientType);
    _ingredientsDisplay->RegisterIngredientTypes(goodTypes, rollingPhaseData->BadIngredients());
    RegisterProgreses();
    OrderMediator::Add(*this);
}

void RollOrder::RegisterProgreses() {
    // Registering again starts the bars afresh, with no sheets and no finished length.
    _registeredSurfaces.clear();
    _ingredientProgresses.clear();
    for (const auto& ingredient : _rollingPhaseData->GoodIngredients()) {
        _ingredientProgresses.push_back({ingredient._ingredientType, ingredient._length});
    }
}

void RollOrder::RegisterSurface(ComplexSurface& surface) {
    // A sheet listed twice would have its length counted twice.
    if (std::ranges::count(_registeredSurfaces, Ref(surface)) == 0) _registeredSurfaces.emplace_back(surface);
}

void RollOrder::UpdateIngredient(ComplexSurface& ingredient) {
    if (!_rollingPhaseData) return;
    RegisterSurface(ingredient);
    // The sum is made anew each time, because the wound length of a listed sheet keeps changing.
    // Two live sheets of one type with 3 and 2 units, against a wanted 10, fill the bar to 0.5;
    // destroyed sheets are skipped.
    float length = 0;
    for (const Ref<ComplexSurface>& surface : _registeredSurfaces) {
        if (surface && surface->IngredientType() == ingredient.IngredientType()) length += surface->RollLength();
    }
    UpdateIngredientByType(ingredient.IngredientType(), length);
}

void RollOrder::UpdateIngredientByType(IngredientTypes ingredientType, float completeProgressLength) {
    // Bad types are tested first, so a type in both lists counts as bad. One in neither list is
    // ignored.
    if (std::ranges::count(_rollingPhaseData->BadIngredients(), ingredientType) > 0) {
        _ingredientsDisplay->UpdateBadIngredient(ingredientType);
        return;
    }
    const auto progress = std::ranges::find(_ingredientProgresses, ingredientType, &IngredientProgress::_ingredientType);
    if (progress == _ingredientProgresses.end()) return;
    progress->_completeLength = completeProgressLength;
    _ingredientsDisplay->SetProgressValueOfIngredient(ingredientType, progress->CompletePercent());
}
