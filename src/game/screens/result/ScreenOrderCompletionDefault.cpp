/*
 * Works out the money that the advert would give, writes it beside the order's own money, and
 * shows and hides the cross-promotion along with the screen. SetUpMoney sets the reward first and
 * OnMoneyAdded may replace it later; both end in WriteMoney, which draws moneyBoost and
 * moneyRewardBoost as they stand at that moment.
 */
#include "game/screens/result/ScreenOrderCompletionDefault.h"

#include "engine/ui/UiText.h"
#include "game/screens/services/MoxPromoManager.h"

namespace {

/// The advert's factor once an emoji has added to the money.
constexpr int EmojiRewardFactor = 3;

}  // namespace

void ScreenOrderCompletionDefault::BoostedByPlate(float boostValue) {
    OrderResultScreen::BoostedByPlate(boostValue);
    // A boost of 1.5 reads as "+50%"; the cast cuts off any fraction.
    _boostByPlateText->SetText(fmt::format("+{}%", int((boostValue - 1) * 100)));
}

void ScreenOrderCompletionDefault::Show(bool immediately) {
    MoxPromoManager::Show();
    OrderResultScreen::Show(immediately);
}

void ScreenOrderCompletionDefault::Hide(bool immediately) {
    MoxPromoManager::Hide();
    OrderResultScreen::Hide(immediately);
}

void ScreenOrderCompletionDefault::SetUpMoney(int baseMoney) {
    const int factor = IsBonusLevel() ? adsBonusRewardFactor : adsRewardFactor;
    xText->SetText(fmt::format("+{}%", factor * 100));
    moneyRewardBoost = WithPlateBoost(factor * baseMoney);
    WriteMoney();
}

void ScreenOrderCompletionDefault::OnMoneyAdded() {
    // Counts from moneyBoost, not from the base money, and with the same factor on bonus levels: a
    // moneyBoost of 200 gives 600.
    moneyRewardBoost = EmojiRewardFactor * moneyBoost;
    WriteMoney();
}

void ScreenOrderCompletionDefault::WriteMoney() const {
    moneyCountText->SetText(std::to_string(moneyBoost));
    moneyRewardCountText->SetText(fmt::format("+{}", moneyRewardBoost));
}
