/*
 * Unfolds the offer step by step, then pays either the plain or the multiplied amount, once.
 * `UpdateMoneyCount` sets both amounts and so has to come before the player can collect. Declining
 * and finishing the advert both end in `StartSpawnMoneyProcess`, which pays at once; the coins and
 * the wallet's counter only follow, and then the window fades out.
 */
#include "game/idle/income/WidgetOfflineIncome.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/audio/Sounds.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/save/PlayerData.h"
#include "game/idle/common/Pulsing.h"
#include "game/idle/common/WalletLink.h"
#include "game/screens/ads/MoxKitApp.h"
#include "sdk/MoxKit.h"

namespace {

constexpr float StepSeconds = 0.3f;
constexpr float CountSeconds = 0.65f, CountDelay = 0.5f;

/// As in "+1,250".
std::string Gain(int money) {
    std::string digits = std::to_string(money);
    // Commas go in from the right, so the places still to come do not shift: "1234567" becomes
    // "1234,567" and then "1,234,567". Three digits start at place 0 and get none.
    for (int place = int(digits.size()) - 3; place > 0; place -= 3) digits.insert(size_t(place), ",");
    return "+" + digits;
}

}  // namespace

void WidgetOfflineIncome::UpdateMoneyCount(int defaultMoney) {
    _defaultMoneyCount = defaultMoney;
    // With a boost of 3, an offer of 150 becomes 450.
    _rewardMoneyCount = defaultMoney * _rewardMoneyBoost;
    _defaultMoneyCountText->SetText(Gain(_defaultMoneyCount));
    _rewardMoneyCountText->SetText(Gain(_rewardMoneyCount));
}

void WidgetOfflineIncome::Show(bool immediately) {
    Self().SetAsLastSibling();
    Self().SetActive(true);
    adsMediator->Disable();
    if (immediately) return;
    // The parts start out invisible, since `Showing` only animates them towards their full state.
    for (const Ref<UiImage>& image : {_backgroundImage, _sheetImage}) image->SetTint(Color::White.WithAlpha(0));
    _titlePart->SetLocalScale(0);
    _moneyBagPart->SetLocalScale(0);
    StartTask(Showing());
}

Task WidgetOfflineIncome::Showing() {
    // Each step waits for the one before, so the advert is offered only after four steps of 0.3 s.
    co_await Tween::Fade(*_backgroundImage, 1, StepSeconds);
    Sounds::Play(&Sounds::showOfflineIncome);
    co_await Tween::Fade(*_sheetImage, 1, StepSeconds);
    co_await Tween::Scale(_titlePart, 1, StepSeconds);
    co_await Tween::Scale(_moneyBagPart, 1, StepSeconds);
    adsMediator->ShowOffer(MoxKitApp::AD_REWARDED_IDLE_GAME_OFFLINE_INCOME_3X);
    adsMediator->SetAction([this](AdsMediator::ResultMediator result) { OnAdsMediatorResult(result); });
    pulse = StartTask(Pulse(_moneyBagPart));
}

Task WidgetOfflineIncome::Pulse(Ref<Node> pulseObject) {
    return Pulsing(pulseObject);
}

void WidgetOfflineIncome::Hide(bool immediately) {
    // The fade below ends by calling this branch, which switches the node off.
    if (immediately) return Self().SetActive(false);
    Tween::Fade(_backgroundImage->Self().Require<CanvasGroup>(), 0, StepSeconds).OnComplete(this, [this] {
        Hide(true);
    });
}

void WidgetOfflineIncome::OnAdsMediatorResult(AdsMediator::ResultMediator result) {
    // A result other than these two pays nothing and leaves the window open.
    if (result == AdsMediator::ResultMediator::NoThanks) {
        OnAgreeButtonClick();
    } else if (result == AdsMediator::ResultMediator::AdsDone) {
        StartSpawnMoneyProcess(_rewardMoneyCount, true, *_moneyRewardImageTransform, _rewardMoneyParticlesCount);
    }
}

void WidgetOfflineIncome::OnAgreeButtonClick() {
    pulse.Stop();
    StartSpawnMoneyProcess(_defaultMoneyCount, false, *_moneyImageTransform, _defaultMoneyParticlesCount);
}

void WidgetOfflineIncome::StartSpawnMoneyProcess(int moneyCount, bool isAds, const Node& spawnPoint, int count) {
    // The exchange sets the flag and tells whether it was already set, so a second click, or an
    // advert finishing after one, pays nothing.
    if (std::exchange(_isSpawnMoneyProcess, true)) return;
    // Cleared and paid in one step, so that a quit can neither lose it nor pay it twice.
    if (OnRewardCollect) OnRewardCollect();
    MoxKit::trackSoftIncome(
        moneyCount, PlayerData::Instance().money,
        isAds ? "soft_money_place_idle_game_ad_offline_collect" : "soft_money_place_idle_game_offline_collect");
    WalletLink::AddMoney(moneyCount);
    VibrationInitiator::Instance().QuickVibrate();
    StartTask(SpawnMoneyProcess(
        WalletLink::CoinFlight(_moneyParticlesPrefab, Self(), spawnPoint.Position(), count, _delayParticleMove),
        moneyCount));
}

Task WidgetOfflineIncome::SpawnMoneyProcess(IconFlight flight, int moneyCount) {
    co_await Fly(flight, [moneyCount] { UpdateMoneyWidgetField(moneyCount, CountSeconds, CountDelay); });
    co_await Wait(1);
    Hide(false);
}

void WidgetOfflineIncome::UpdateMoneyWidgetField(int boostMoney, float durationUpdate, float delay) {
    WalletLink::CountMoneyUp(boostMoney, durationUpdate, delay);
}
