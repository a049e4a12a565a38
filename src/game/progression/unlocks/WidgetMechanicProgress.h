#pragma once

#include "engine/Core.h"
#include "game/core/inventory/Item.h"
#include "game/core/screens/IScreenElement.h"

class LocalizationText;
class RectTransform;
class UiImage;
class UiText;

/// The silhouette of the next item to unlock, which fills a little with each level and is revealed when it is full.
class WidgetMechanicProgress : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    /// The percentages before and after the level just played. False when no item lies ahead or the next is owned.
    bool FindPersents(int& startPersents, int& targetPersents);
    void ShowIngredientSiluet(const Inventory::Item& item);

    /// The silhouette and its filling; it needs a canvas group.
    Ref<Node> progressIngredientParent;
    Ref<UiImage> backIngredientImage;
    Ref<UiImage> fillImage;
    Ref<UiText> persentsText;
    Ref<Node> progressTopTextParent;
    /// String keys, for a mechanic ("dish") and for any other item.
    std::string unlockLocalizationTitileDish, unlockLocalizationTitileGift;
    Ref<LocalizationText> unlockTitleLabel;
    /// What shows once the item is unlocked.
    Ref<Node> openParent;
    std::string unlockLocalizationMessageDish, unlockLocalizationMessageGift;
    Ref<LocalizationText> unlockMessageLabel;
    Ref<UiImage> openedIngredientImage;
    Ref<LocalizationText> ingredientNameText;
    /// The rays behind the unlocked item; it needs a canvas group.
    Ref<RectTransform> shyness;

private:
    void OnUpdate() override;
    void ResetVisuals();
    void ShowPercentage(float percent);
    Task Showing();
    Task Unlocking();

    bool isRotateShyness = false;
};
