/*
 * Tracks how much of each wanted ingredient has been rolled up, passes it to the display and turns
 * it into a result. `Setup` has to come first, because registering and updating use the display
 * without a check.
 */
#include "game/customers/legacy/Order.h"

#include "game/core/screens/UIScreens.h"
#include "game/customers/PersonsQueue.h"
#include "game/rolling/hud/WidgetCollectIngredient.h"
#include "game/rolling/sheets/ComplexSurface.h"

void Order::Setup() {
    _personsQueue = Self().Get<::PersonsQueue>();
    _ingredientsDisplay = UIScreens::Instance().GetElement<WidgetCollectIngredient>();
}

PersonsQueue* Order::PersonsQueue() const {
    return _personsQueue ? _personsQueue.Get() : Self().Get<::PersonsQueue>();
}

void Order::RegisterOrder(const LevelData* levelContainer) {
    if (!levelContainer) return;
    _registeredSurfaces.clear();
    _ingredientProgresses.clear();
    // A bonus level still announces its ingredients to the display but gets no progress entries,
    // so its result is 100.
    const bool isBonus = levelContainer->LevelType() == LevelData::LevelTypes::Bonus;
    std::vector<IngredientTypes> goodTypes;
    for (const LevelData::GoodIngredient& good : _goodIngredients) {
        goodTypes.push_back(good._ingredientType);
        if (!isBonus) _ingredientProgresses.push_back({good._ingredientType, good._length});
    }
    _ingredientsDisplay->RegisterIngredientTypes(goodTypes, _badIngredients);
}

void Order::UpdateIngredient(ComplexSurface& ingredient) {
    // Each sheet is listed once, since a second entry would count its length twice in the sum
    // below.
    if (std::ranges::count(_registeredSurfaces, Ref(ingredient)) == 0) _registeredSurfaces.push_back(ingredient);
    float length = 0;
    for (const Ref<ComplexSurface>& sheet : _registeredSurfaces) {
        if (sheet && sheet->IngredientType() == ingredient.IngredientType()) length += sheet->RollLength();
    }
    UpdateIngredientByType(ingredient.IngredientType(), length);
}

void Order::UpdateIngredientByType(IngredientTypes ingredientType, float completeProgressLength) {
    // A bad ingredient is only reported to the display; its length is dropped and the result does
    // not change.
    if (std::ranges::count(_badIngredients, ingredientType) > 0)
        return _ingredientsDisplay->UpdateBadIngredient(ingredientType);
    const auto progress =
        std::ranges::find(_ingredientProgresses, ingredientType, &IngredientProgress::_ingredientType);
    if (progress == _ingredientProgresses.end()) return;
    // The length is a total over the sheets of this type, so it replaces the old value instead of
    // adding to it.
    progress->_completeLength = completeProgressLength;
    _ingredientsDisplay->SetProgressValueOfIngredient(ingredientType, progress->CompletePercent());
}

int Order::GetOrderCompleteResult() const {
    constexpr int Complete = 100;
    if (_ingredientProgresses.empty()) return Complete;
    float sum = 0;
    for (const IngredientProgress& progress : _ingredientProgresses) sum += progress.CompletePercent();
    // Every ingredient weighs the same, whatever length it needs, and the fraction is cut off:
    // shares of 1, 1 and 0.5 give 83.
    return static_cast<int>(sum / _ingredientProgresses.size() * Complete);
}
