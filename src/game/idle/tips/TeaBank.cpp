/*
 * Shows the saved tips as coins in a jar and pays them out after a finished advert. Nothing is
 * counted here: the methods write the amount to the player's save, and its change event leads back
 * to `SetFillLevel`, which redraws the coins and the label. A click passes through a raycast and
 * the advert mediator to `ClearBank`, which hands the sum to the money collector. The saved flag
 * `canCollectTeabank` gates the offer, the click and the payout, and is cleared by the payout.
 */
#include "game/idle/tips/TeaBank.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiText.h"
#include "game/core/audio/Sounds.h"
#include "game/core/controls/InputHandler.h"
#include "game/core/data/RemoteTable.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/idle/common/WalletLink.h"
#include "game/idle/tips/WidgetMoneyCollector.h"
#include "game/screens/ads/AdsMediator.h"
#include "game/screens/ads/MoxKitApp.h"

namespace {

constexpr const char* Placement = MoxKitApp::AD_REWARDED_TEABANK;
constexpr float DropHeight = 40, DropSeconds = 0.4f;
constexpr int CoinsForEachBoost = 10;
// Seconds that the wallet's label waits after the last coin has started.
constexpr float WalletDelay = 0.6f;

int Tips() {
    return PlayerData::Instance().teaBankMoney;
}

bool IsCollectable() {
    return PlayerData::Instance().canCollectTeabank;
}

}  // namespace

void TeaBank::OnCreate() {
    // `AnimateBankAppear` makes the same test, since it would switch the jar on again.
    if (!isBankNeeded) Self().SetActive(false);
}

void TeaBank::OnEnable() {
    if (MoxKit::gameConfig().json_tips) SetJSON(ReadRemoteTable<JSONTips>(&MoxKitGameConfig::json_tips, "json_tips"));
    // `SetFillLevel` can start the effect but does not stop it, so it is switched off first. The
    // remote caps are read before both, because the fill is compared with them.
    StopFullBankAnimation(true);
    SetFillLevel();
    PlayerData::Instance().teaBankMoney.OnChange.Subscribe(this, [this](int) { SetFillLevel(); });
    InputHandler::OnClickEvent.Subscribe(this, [this](const PointerEvent& eventData) { OnClick(eventData); });
}

void TeaBank::OnDisable() {
    if (PlayerData* player = PlayerData::Existing()) player->teaBankMoney.OnChange.Unsubscribe(this);
    InputHandler::OnClickEvent.Unsubscribe(this);
}

void TeaBank::SetJSON(const std::optional<JSONTips>& jsonTips) {
    if (!jsonTips) return Log::Info("Null JSON Room Idle");
    // The shorter list sets the limit. With four levels and three caps, the last level keeps its
    // own amount, and with it the jar its capacity.
    for (size_t i = 0; i < std::min(fillLevels.size(), jsonTips->caps.size()); ++i) {
        fillLevels[i].moneyCount = jsonTips->caps[i].value;
    }
    Log::Info("JSON Room Idle load done!");
}

void TeaBank::AddMoney(int money) {
    // With a capacity of 100 and 90 tips, adding 30 stores 100. A negative amount cannot take the
    // tips below 0.
    PlayerData::Instance().teaBankMoney.SetValue(std::max(std::min(Tips() + money, fillLevels.back().moneyCount), 0));
    Log::Info("Add money - {}", money);
}

bool TeaBank::IsFull() const {
    return Tips() >= fillLevels.back().moneyCount;
}

void TeaBank::SetFillLevel() {
    const int tips = Tips();
    if (moneyCountText) moneyCountText->SetText(std::to_string(tips));
    size_t shown = 0;
    for (size_t i = 0; i < fillLevels.size(); ++i) {
        // The last level reached wins, so with amounts of 10, 50 and 100, 60 tips give 2 and
        // switch on the first two groups. An empty jar shows no coins, even if the first amount is
        // 0.
        if (tips >= 1 && fillLevels[i].moneyCount <= tips) shown = i + 1;
    }
    for (size_t i = 0; i < fillLevels.size(); ++i) {
        for (const Ref<Node>& coins : fillLevels[i].moneyGameObjects) coins->SetActive(i < shown);
    }
    if (tips >= 1 && IsCollectable()) StartFullBankAnimation();
}

void TeaBank::StartFullBankAnimation() {
    Log::Info("StartFullBankAnimation");
    rewardFX->SetLocalScale(0).SetActive(true);
    Tween::Scale(rewardFX, 1, 0.3f);
}

void TeaBank::StopFullBankAnimation(bool immediatlely) {
    Log::Info("StopFullBankAnimation");
    const auto switchOff = [this] { rewardFX->SetLocalScale(0).SetActive(false); };
    if (immediatlely) return switchOff();
    Tween::Scale(rewardFX, 0, 1).OnComplete(this, switchOff);
}

void TeaBank::TrackRewardedOffer() {
    if (!isBankNeeded || !IsCollectable()) return;
    Log::Info("Track Rewarded Offer Bank");
    adsMediator->ShowOffer(Placement);
}

void TeaBank::AnimateBankAppear() {
    if (!isBankNeeded) return;
    // Read before the jar is lifted, because the fall has to end at this height.
    const float restHeight = Self().Position().y;
    Self().Translate(Vec3::Up * DropHeight).SetActive(true);
    Tween::MoveY(this, restHeight, DropSeconds);
    Sounds::Play(&Sounds::tipJarLand);
}

void TeaBank::OnClick(const PointerEvent& eventData) {
    if (!IsCollectable()) return;
    const auto hit = Physics::Raycast(Eye::Instance().MainCamera().ScreenPointToRay(eventData.position));
    // Each enabled jar hears every click, so it has to check that the ray hit itself and not
    // another jar.
    if (!hit || hit->collider->Self().Get<TeaBank>() != this) return;
    adsMediator->SetKey(Placement);
    adsMediator->SetAction([this](AdsMediator::ResultMediator result) {
        // Any other result leaves the tips and the flag as they are, so the jar can be clicked
        // again.
        if (result != AdsMediator::ResultMediator::AdsDone) return;
        screenMoneyPos = CallculatePosition();
        ClearBank(1);
    });
    adsMediator->TakeOffer();
}

Vec3 TeaBank::CallculatePosition() const {
    return Canvas::Over(moneyPosition->Position());
}

void TeaBank::ClearBank(int moneyBoost) {
    if (!IsCollectable()) return;
    PlayerData& player = PlayerData::Instance();
    // Cleared before anything is paid, so that a second call returns at the top. `screenMoneyPos`
    // is not worked out here: the caller sets it first, as `OnClick` does.
    player.canCollectTeabank.SetValue(false);
    UIScreens::Instance().GetElement<WidgetMoneyCollector>()->CollectMoney(
        screenMoneyPos, WalletLink::MoneyIconPosition(), moneyBoost * Tips(), moneyBoost * CoinsForEachBoost,
        WalletDelay);
    // Emptied only after the sum was read. With 50 tips and a boost of 3, the collector gets 150
    // money and 30 coins to show.
    player.teaBankMoney.SetValue(0);
    StopFullBankAnimation(false);
}

Task TeaBank::SetMoneyToPlayerData(int count) {
    co_await WaitReal(2);
    WalletLink::AddMoney(count);
}
