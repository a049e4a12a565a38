#pragma once

#include "game/core/Singleton.h"
#include "game/core/level/LevelData.h"

class ComplexSurface;
class PersonsQueue;
class WidgetCollectIngredient;

/// Scores a roll by how much of each wanted ingredient it has picked up. The present order flow does not drive it:
/// there each phase gives a result of its own.
class Order : public Singleton<Order> {
public:
    struct IngredientProgress {
        /// 0 to 1.
        float CompletePercent() const { return _completeLength >= _maxLength ? 1 : _completeLength / _maxLength; }

        IngredientTypes _ingredientType = IngredientTypes::None;
        float _maxLength = 0;
        float _completeLength = 0;
    };

    /// Builds the ingredient panel and starts every progress afresh. Does nothing for null.
    void RegisterOrder(const LevelData* levelContainer);
    void UpdateIngredient(ComplexSurface& ingredient);
    void UpdateIngredientByType(IngredientTypes ingredientType, float completeProgressLength);
    /// 0 to 100. An order that asks for nothing, such as a bonus level's, is complete.
    int GetOrderCompleteResult() const;

    const std::vector<LevelData::GoodIngredient>& GoodIngredients() const { return _goodIngredients; }
    const std::vector<IngredientTypes>& BadIngredients() const { return _badIngredients; }
    /// Null when the node has none.
    ::PersonsQueue* PersonsQueue() const;

    std::vector<LevelData::GoodIngredient> _goodIngredients;
    std::vector<IngredientTypes> _badIngredients;

protected:
    void Setup() override;

private:
    std::vector<Ref<ComplexSurface>> _registeredSurfaces;
    Ref<WidgetCollectIngredient> _ingredientsDisplay;
    Ref<::PersonsQueue> _personsQueue;
    std::vector<IngredientProgress> _ingredientProgresses;
};
