/*
 * Turns a cell's state into the parts that show and the buttons that answer. `SetState` first
 * clears the cell through `HideAllParts` and then switches on what the new state needs, so no
 * state depends on the one before. All three buttons lead to `OnClick` and its single event, so a
 * listener reads `State` to learn what a press means. The cell does not compare prices with money
 * or pick its own state.
 */
#include "game/progression/shop/Item.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/controls/LocalizationText.h"
#include "game/screens/ads/AdsMediator.h"

namespace InventoryScreen {
namespace {

void SetAllActive(std::initializer_list<Ref<Node>> parts, bool active) {
    for (const Ref<Node>& part : parts) part->SetActive(active);
}

}  // namespace

void Item::OnCreate() {
    for (const auto& each : {button, labelButton, selectButton}) each->AddClickAction([this] { OnClick(); });
}

void Item::SetState(ItemState state) {
    using enum ItemState;
    itemState = state;
    HideAllParts();
    // Only the two states that make an offer leave the mediator on.
    if (state != CanGetByReward && state != CanPlayByReward) adsMediator->Disable();
    switch (state) {
        case CanBuy: ShowPrice(moneyIcon, canBuyCoastColor); break;
        case NotEnoughMoney: ShowPrice(moneyIcon, canNotBuyCoastColor); break;
        case CanBuyByCrystals: ShowPrice(crystalsIcon, canBuyCoastColor); break;
        case NotEnoughCrystals: ShowPrice(crystalsIcon, canNotBuyCoastColor); break;
        case CanGetByReward: ShowOffer(rewardObject); break;
        case CanPlayByReward:
            // This offer has its own spinner and advert mark, which the mediator must be told of.
            // The label's image gives way to it, and `HideAllParts` brings it back at the next
            // change of state.
            adsMediator->ChangeDisplayInfo(playProgressObject, playAvailableObject);
            labelImageObject->SetActive(false);
            ShowOffer(playObject);
            break;
        case Closed: ShowLocked(); break;
        case Opened: ShowOwned(); break;
        case Selected:
            ShowOwned();
            SetAllActive({selectObject, lightCircleObject}, true);
            break;
        case SelectButtonShowed:
            ShowOwned();
            // Joins the cell's own button, which `ShowOwned` has enabled, so a press on either
            // counts.
            selectButton->Active();
            break;
    }
}

void Item::HideAllParts() {
    SetAllActive({lockedIconObject, openedObject, bottomLockObject, lockLabelObject, labelObject, itemNameObject,
                  coastObject, moneyIcon, crystalsIcon, selectObject, lightCircleObject, rewardObject, playObject},
                 false);
    // The one part that is on by default; `CanPlayByReward` turns it off again afterwards.
    labelImageObject->SetActive(true);
    selectButton->Disable();
    button->SetEnabled(false);
    labelButton->SetEnabled(false);
}

void Item::ShowPrice(Ref<Node> currencyIcon, Color color) {
    SetAllActive({openedObject, labelObject, coastObject, currencyIcon}, true);
    // Prices and offers are pressed on the label, while the cell's own button stays off.
    labelButton->SetEnabled(true);
    coastText->SetTint(color);
}

void Item::ShowOffer(Ref<Node> offerObject) {
    SetAllActive({openedObject, labelObject, offerObject}, true);
    labelButton->SetEnabled(true);
}

void Item::ShowLocked() {
    SetAllActive({lockedIconObject, bottomLockObject}, true);
    // With names off, a locked cell loses this label as well as its name, but it still takes
    // presses.
    lockLabelObject->SetActive(showName);
    ShowName();
    button->SetEnabled(true);
    // The name borrows the price colours: this one when locked, the other when owned.
    itemNameText->SetTint(canNotBuyCoastColor);
}

void Item::ShowOwned() {
    openedObject->SetActive(true);
    ShowName();
    button->SetEnabled(true);
    itemNameText->SetTint(canBuyCoastColor);
}

void Item::ShowName() {
    // The flag is read while a state is being set, so a change to it shows at the next `SetState`.
    SetAllActive({labelObject, itemNameObject}, showName);
}

void Item::SetCoast(int price) {
    coastText->SetText(std::to_string(price));
}

void Item::SetIcon(SpritePtr sprite) {
    icon->sprite = std::move(sprite);
}

void Item::SetLockedIcon(SpritePtr sprite) {
    lockedIcon->sprite = std::move(sprite);
}

void Item::SetIconScaleAndOffset(float scale, Vec2 offset) {
    for (const auto& image : {icon, lockedIcon}) {
        image->Self().SetLocalScale(scale);
        // The scale replaces the old one, but offsets pile up: two calls with {0, 10} move the
        // icons by 20.
        image->Box().SetAnchoredPosition(image->Box().AnchoredPosition() + offset);
    }
}

void Item::SetItemName(std::string key) {
    itemName->SetKey(std::move(key));
}

void Item::Notify(Ref<RectTransform> notification) {
    Node& node = notification->Self();
    // A notice may be asked for again while it is still rising. The old tween goes first, so that
    // two never pull at the same node, and the rise from -20 to 100 starts afresh.
    Tween::KillAll(node);
    notification->SetAnchoredPosition({0, -20});
    node.SetActive(true);
    notification->TweenAnchoredPosition({0, 100}, 1).OnComplete(node, [&node] { node.SetActive(false); });
}

}  // namespace InventoryScreen
