/*
 * Describes a shop cell as a set of parts, a state that decides which of them show, and one event
 * for presses. The setters for price, pictures and name fill their parts without showing or hiding
 * them, which is left to `SetState`. The item itself is kept apart from the look: setting it
 * changes nothing on screen.
 */
#pragma once

#include "engine/Core.h"
#include "game/core/inventory/Item.h"

class AdsMediator;
class CustomButton;
class LocalizationText;
class RectTransform;
class UiImage;
class UiText;

namespace InventoryScreen {

/// One cell of the shop.
class Item : public Component {
public:
    // Money and crystals have a pair of states each, and the two of a pair show the same price in
    // different colours. `Selected` and `SelectButtonShowed` look like `Opened` with something
    // added.
    enum class ItemState {
        CanBuy,
        CanGetByReward,
        Closed,
        Opened,
        Selected,
        NotEnoughMoney,
        SelectButtonShowed,
        CanBuyByCrystals,
        NotEnoughCrystals,
        CanPlayByReward,
    };

    void OnClick() { OnButtonClick.Raise(*this); }
    ItemState State() const { return itemState; }
    void SetState(ItemState state);

    // Needs an earlier `SetItemInfo`, as the pointer is null until then.
    const Inventory::Item& ItemInfo() const { return *itemInfo; }
    // Keeps the address and not a copy, so the item must outlive its use through this cell.
    void SetItemInfo(const Inventory::Item& item) { itemInfo = &item; }
    void SetCoast(int price);
    void SetIcon(SpritePtr sprite);
    void SetLockedIcon(SpritePtr sprite);
    /// The offset adds to where the icons are.
    void SetIconScaleAndOffset(float scale, Vec2 offset);
    void SetItemName(std::string key);
    // Call it before `SetState`; by itself it redraws nothing.
    void SetShowLabel(bool show) { showName = show; }
    void SetActive(bool active) { Self().SetActive(active); }
    Ref<AdsMediator> Adsmediator() const { return adsMediator; }

    void ShowNotEnoughMoneyNotification() { Notify(notEnoughMoneyNotification); }
    void ShowNotEnoughCrystalsNotification() { Notify(notEnoughCrystalsNotification); }
    void ShowPlayToUnlockNotification() { Notify(playToUnlockNotification); }

    Ref<UiImage> icon, lockedIcon;
    Ref<LocalizationText> itemName;
    Ref<UiText> itemNameText, coastText;
    /// The parts that the states switch.
    Ref<Node> lockedIconObject, openedObject, bottomLockObject, lockLabelObject, labelObject, itemNameObject;
    Ref<Node> coastObject, moneyIcon, crystalsIcon, selectObject, lightCircleObject, rewardObject, playObject;
    Ref<Node> labelImageObject;
    Ref<AdsMediator> adsMediator;
    /// The offer's spinner and advert mark, in the cell of a character.
    Ref<Node> playProgressObject, playAvailableObject;
    Ref<RectTransform> playToUnlockNotification, notEnoughMoneyNotification, notEnoughCrystalsNotification;
    // They tint the name too, for owned and locked items.
    Color canBuyCoastColor, canNotBuyCoastColor;
    // `button` answers in locked and owned cells, `labelButton` in those with a price or an offer,
    // and `selectButton` in `SelectButtonShowed`.
    Ref<CustomButton> button, labelButton, selectButton;
    Event<Item&> OnButtonClick;

private:
    void OnCreate() override;
    void HideAllParts();
    void ShowPrice(Ref<Node> currencyIcon, Color color);
    void ShowOffer(Ref<Node> offerObject);
    void ShowLocked();
    void ShowOwned();
    void ShowName();
    static void Notify(Ref<RectTransform> notification);

    // Only a starting value: the parts do not match it until `SetState` has run.
    ItemState itemState = ItemState::Closed;
    bool showName = true;
    const Inventory::Item* itemInfo = nullptr;
};

}  // namespace InventoryScreen
