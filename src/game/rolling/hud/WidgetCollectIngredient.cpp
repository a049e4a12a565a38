/*
 * Builds the order's panel and passes progress on to its items. Registering clears both panels,
 * makes one item for each listed kind that has an icon, and files it by kind in a map. Later
 * updates find their item through that map.
 */
#include "game/rolling/hud/WidgetCollectIngredient.h"

#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/rolling/hud/IngredientCollectItem.h"
#include "game/rolling/hud/IngredientsContainer.h"

void WidgetCollectIngredient::Show(bool) {
    // On a bonus level the panel is not slid in.
    if (Runtime::Instance().CurrentLevelData()->LevelType() != LevelData::LevelTypes::Bonus) SlideIn();
}

void WidgetCollectIngredient::RegisterIngredientTypes(const std::vector<IngredientTypes>& goodIngredientTypes,
                                                      const std::vector<IngredientTypes>& badIngredientTypes) {
    ResetSystem();
    LaunchAllSliders(goodIngredientTypes, false);
    LaunchAllSliders(badIngredientTypes, true);
    ResetProgress();
}

void WidgetCollectIngredient::ResetSystem() {
    // The nodes go together with the map's references to them, so no later update can reach an
    // item of the previous order.
    DestroyChildren(_goodMainPanelTransform);
    DestroyChildren(_badMainPanelTransform);
    _ingredientCollectItems.clear();
}

void WidgetCollectIngredient::ResetProgress() {
    for (const auto& [type, item] : _ingredientCollectItems) {
        if (!item->IsBad()) item->SetProgressFillAmount(0);
    }
}

void WidgetCollectIngredient::LaunchAllSliders(const std::vector<IngredientTypes>& allSpawnedIngredientTypes,
                                               bool isBad) {
    for (const IngredientTypes type : allSpawnedIngredientTypes) {
        const SpritePtr sprite = IngredientsContainer::Instance().SpriteOf(type);
        // A kind without an icon gets no item and no map entry, and later updates for it fall
        // through `ItemOf` quietly.
        if (!sprite) {
            Log::Error("Pallete is not found.");
            continue;
        }
        IngredientCollectItem& item = Instantiate(itemPrefab, isBad ? _badMainPanelTransform : _goodMainPanelTransform);
        item.RegisterItem(type, sprite, isBad);
        _ingredientCollectItems[type] = item;
    }
}

IngredientCollectItem* WidgetCollectIngredient::ItemOf(IngredientTypes ingredientType) const {
    // Uses `find`, since indexing the map would add an empty entry for an unknown kind, which
    // `ResetProgress` would then trip over.
    const auto found = _ingredientCollectItems.find(ingredientType);
    return found == _ingredientCollectItems.end() ? nullptr : found->second.Get();
}

void WidgetCollectIngredient::SetProgressValueOfIngredient(IngredientTypes ingredientType, float progress) {
    // A progress of 1.4 is passed on as 1, a full bar.
    if (IngredientCollectItem* item = ItemOf(ingredientType)) item->SetProgressFillAmount(Math::Clamp01(progress));
}

void WidgetCollectIngredient::UpdateBadIngredient(IngredientTypes ingredientType) {
    if (IngredientCollectItem* item = ItemOf(ingredientType)) item->UpdateBadDisplay();
}
