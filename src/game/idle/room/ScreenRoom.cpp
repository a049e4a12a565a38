/*
 * Drives the restaurant screen's money effects, its advert offer and the hint about the city.
 * Money is added to the wallet first, and the flying coins and the counting label only show it
 * afterwards. One flag allows a single coin flight at a time, and the hint remembers the screen's
 * place among its siblings so that hiding it can put the screen back.
 */
#include "game/idle/room/ScreenRoom.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/screens/UIScreens.h"
#include "game/idle/common/IdleSave.h"
#include "game/idle/common/WalletLink.h"
#include "game/idle/income/CollectButton.h"
#include "game/idle/income/Money.h"
#include "game/idle/room/BlackScreen.h"
#include "game/screens/ads/MoxKitApp.h"
#include "sdk/MoxKit.h"

namespace {

constexpr float HintFadeSeconds = 0.3f;
// The label waits 0.5 seconds and counts for 0.65, so it is done 1.15 seconds after it is asked to
// count.
constexpr float CountSeconds = 0.65f, CountDelay = 0.5f;

}  // namespace

void ScreenRoom::Show(bool) {
    Self().SetActive(true);
    // A flag left set by a flight that never finished would block every later one.
    _isSpawnMoneyProcess = false;
    collectButton->Disable();
    // Comes before ActivateRewardButton, which may show an offer again; the other way round would
    // switch that offer off.
    _adsMeadiator->Disable();
    ActivateRewardButton();
}

void ScreenRoom::ActivateRewardButton() {
    if (!isActiveReward) return;
    // The amount is stored when the offer is made, so the label and the payment agree even if the
    // configuration changes in between.
    _rewardMoneyCount = MoxKit::gameConfig().ads_reward_idle_count_additve_money;
    _rewardMoneyCountText->SetText(fmt::format("+{}", _rewardMoneyCount));
    _adsMeadiator->ShowOffer(MoxKitApp::AD_REWARDED_IDLE_ADDITIVE_MONEY);
    _adsMeadiator->SetAction([this](AdsMediator::ResultMediator result) { OnAdsMediatorResult(result); });
}

CollectButton& ScreenRoom::RewardCollectButton() const {
    return *_rewardCollectButton;
}

void ScreenRoom::OnAdsMediatorResult(AdsMediator::ResultMediator result) {
    if (result != AdsMediator::ResultMediator::AdsDone) return;
    WalletLink::AddMoney(_rewardMoneyCount);
    SpawnMoney(_rewardMoneyCount, [this] { ActivateRewardButton(); });
}

void ScreenRoom::SpawnMoney(int moneyCount, Action onComplete) {
    StartSpawnMoneyProcess(moneyCount, *_moneyImageTransform, _moneyPartsCount, std::move(onComplete));
}

void ScreenRoom::StartSpawnMoneyProcess(int moneyCount, const Node& spawnPoint, int count, Action onComplete) {
    // Tests and sets the flag in one step. It is cleared at the end of SpawnMoneyProcess or by the
    // next Show.
    if (std::exchange(_isSpawnMoneyProcess, true)) return;
    VibrationInitiator::Instance().QuickVibrate();
    // The position is read now, so the node need not outlive the flight.
    StartTask(SpawnMoneyProcess(moneyCount, spawnPoint.Position(), count, std::move(onComplete)));
}

Task ScreenRoom::SpawnMoneyProcess(int moneyCount, Vec3 spawnPoint, int count, Action onComplete) {
    const IconFlight flight =
        WalletLink::CoinFlight(_moneyParticlesPrefab, Self(), spawnPoint, count, _delayParticleMove);
    co_await Fly(flight, [moneyCount] { UpdateMoneyWidgetField(moneyCount, CountSeconds, CountDelay); });
    co_await Wait(1);
    // Cleared before the callback, so that the callback may start another flight.
    _isSpawnMoneyProcess = false;
    if (onComplete) onComplete();
}

void ScreenRoom::UpdateMoneyWidgetField(int boostMoney, float durationUpdate, float delay) {
    WalletLink::CountMoneyUp(boostMoney, durationUpdate, delay);
}

IdleRoom::Money& ScreenRoom::NewPopUp(float count) {
    IdleRoom::Money& popUp = Instantiate(moneyPrefab, this);
    // Behind the buttons.
    popUp.Self().SetSiblingIndex(0);
    popUp.SetMoneyCount(count);
    return popUp;
}

void ScreenRoom::ShowMoney(Node& position) {
    NewPopUp(0).Activate(position);
}

void ScreenRoom::ShowMoney(const Node& position, float count) {
    constexpr float Height = 2;
    // Placed once and not updated, so the pop-up stays put if the node moves. A node at height 1
    // gets its pop-up over height 3.
    CallculatePosition(NewPopUp(count), position, Height);
}

void ScreenRoom::CallculatePosition(IdleRoom::Money& money, const Node& position, float multip) {
    money.Self().SetPosition(Canvas::Over(position.Position() + Vec3::Up * multip));
}

void ScreenRoom::SetButtonsClickable(bool clickable) {
    // The upgrade buttons are not among these and stay as they are.
    collectButton->SetIsClickable(clickable);
    _rewardCollectButton->SetIsClickable(clickable);
    backButton->SetIsClickable(clickable);
    _cityButton->SetIsClickable(clickable);
}

Task ScreenRoom::Chek() {
    const Ref<BlackScreen> curtain = UIScreens::Instance().GetElement<BlackScreen>();
    co_await While([curtain] { return curtain->showed; });
    co_await WaitReal(0.2f);
    // Must be read before SetAsLastSibling moves the screen, or HideWorldTutorial would have no
    // old place to restore.
    _startSiblingIndex = Self().SiblingIndex();
    _worldTutorial->SetAlpha(0);
    _worldTutorial->Self().SetActive(true);
    Tween::Fade(*_worldTutorial, 1, HintFadeSeconds);
    Self().SetAsLastSibling();
}

void ScreenRoom::HideWorldTutorial(bool immediatly) {
    // Without a visible hint there is no stored place to return to, and the hint must not be
    // marked as seen.
    if (!_worldTutorial->Self().ActiveSelf()) return;
    Self().SetSiblingIndex(_startSiblingIndex);
    IdleSave::MarkSeen(&SaveRecords::Tutorals::isShowedTapWorld);
    const auto switchOff = [this] { _worldTutorial->Self().SetActive(false); };
    if (immediatly) return switchOff();
    Tween::Fade(*_worldTutorial, 0, HintFadeSeconds).OnComplete(this, switchOff);
}
