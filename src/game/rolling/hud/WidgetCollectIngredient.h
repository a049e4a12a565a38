#pragma once

#include "game/rolling/IngredientTypes.h"
#include "game/rolling/hud/SlidingWidget.h"

class IngredientCollectItem;

/// The panel of what a roll order wants, and what it must not have.
class WidgetCollectIngredient : public SlidingWidget {
public:
    WidgetCollectIngredient() : SlidingWidget(300) {}

    void Show(bool immediately) override;
    /// Replaces the items. A kind on both lists counts as bad.
    void RegisterIngredientTypes(const std::vector<IngredientTypes>& goodIngredientTypes,
                                 const std::vector<IngredientTypes>& badIngredientTypes);
    // These two do nothing for a kind that has no item.
    void SetProgressValueOfIngredient(IngredientTypes ingredientType, float progress);
    void UpdateBadIngredient(IngredientTypes ingredientType);
    /// Null when the kind has none.
    IngredientCollectItem* ItemOf(IngredientTypes ingredientType) const;

    Prefab<IngredientCollectItem> itemPrefab;
    Ref<Node> _goodMainPanelTransform, _badMainPanelTransform;

private:
    void ResetSystem();
    void ResetProgress();
    void LaunchAllSliders(const std::vector<IngredientTypes>& allSpawnedIngredientTypes, bool isBad);

    std::map<IngredientTypes, Ref<IngredientCollectItem>> _ingredientCollectItems;
};
