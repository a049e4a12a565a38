/*
 * Offers the first gift that the database has for the current level on the scale's field of value
 * 4. Show picks the gift, ReadScale sets the button's label and the factor from the field under
 * the pointer and keeps that field's value in varnelValue, and the advert's callback decides by
 * the kept value whether OrderMediator gets the gift.
 */
#include "game/screens/result/ScreenOrderCompletionVarnelGift.h"

#include "game/core/inventory/Database.h"
#include "game/core/level/Runtime.h"
#include "game/core/order/OrderMediator.h"

void ScreenOrderCompletionVarnelGift::Show(bool immediately) {
    const auto gifts = Database::Instance().GetGiftItems(Runtime::Instance().CurrentLevelData());
    itemToGift = gifts.empty() ? nullptr : gifts.front();
    giftVarnelRoot->SetActive(itemToGift != nullptr);
    moneyVarnelRoot->SetActive(itemToGift == nullptr);
    // Comes after the choice of gift, because ReadScale depends on itemToGift.
    ScreenOrderCompletionVarnel::Show(immediately);
}

float ScreenOrderCompletionVarnelGift::BadResultBorder() const {
    return OrderMediator::badResultBorder;
}

float ScreenOrderCompletionVarnelGift::DefaultResultBorder() const {
    return OrderMediator::defaultResultBorder;
}

void ScreenOrderCompletionVarnelGift::ChangeButtonContent(bool giftLabel) {
    giftButtonRoot->SetActive(giftLabel);
    moneyButtonRoot->SetActive(!giftLabel);
}

int ScreenOrderCompletionVarnelGift::ReadScale() {
    varnelValue = ScreenOrderCompletionVarnel::ReadScale();
    const bool isOnGift = varnelValue == GiftValue && itemToGift;
    ChangeButtonContent(isOnGift);
    // On the gift the money keeps its size: 200 stays 200. With no gift to offer, the same field
    // counts as a plain 4 and makes it 800.
    return isOnGift ? 1 : varnelValue;
}

void ScreenOrderCompletionVarnelGift::OnAdsMediatorCallback(AdsMediator::ResultMediator resultMediator) {
    if (resultMediator == AdsMediator::ResultMediator::AdsDone && varnelValue == GiftValue) {
        OrderMediator::gift = itemToGift;
    }
    ScreenOrderCompletionVarnel::OnAdsMediatorCallback(resultMediator);
}
