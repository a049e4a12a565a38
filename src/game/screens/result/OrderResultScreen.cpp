/*
 * Gathers the results of an order's phases, grades them, works out the money and animates the
 * outcome. The rows and any plate boost must be in place before `Show`, which rereads the money
 * table, computes the sums and starts the animations. The advert offer follows once the smiles
 * have popped up, and its outcome starts the payout. `Clear` drops the rows and the money but
 * leaves the plate boost, which lasts until the payout is completed.
 */
#include "game/screens/result/OrderResultScreen.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/customers/rating/OrderResultItem.h"
#include "game/screens/Motion.h"
#include "game/screens/ads/MoxKitApp.h"
#include "sdk/MoxKit.h"

namespace {

constexpr float MoneyPanelDelay = 1.6f, MoneyPanelScale = 1.1f;
constexpr float AppearSeconds = 0.3f;
constexpr float OfferDelay = 1;

/// Pops the nodes up one after another, in real time.
Task PopInTurn(std::vector<Ref<Node>> nodes) {
    for (const Ref<Node>& node : nodes) {
        Tween::Scale(node, 1, 0.2f).OnComplete(node, [node] { Tween::PunchScale(node, Vec3::All(0.1f), 0.25f); });
        co_await WaitReal(0.15f);
    }
}

// `BandOf` gives indexes up to 2, so a shorter list would be read past its end. Each list is
// judged on its own, and entries beyond the third go unused.
void TakeIfComplete(std::vector<int>& list, const std::vector<int>& read) {
    if (read.size() >= JSONFinalOrderMoney::Bands) {
        list = read;
    } else {
        Log::Warning("Ignoring a list of json_final_order_money that has only {} entries", read.size());
    }
}

}  // namespace

void OrderResultScreen::AddPhaseToScreen(IOrder& orderPhase) {
    OrderResultItem& item = Instantiate(_orderResultItemTemplate, _phasesSpawnPoint);
    const auto icon = std::ranges::find(_orderPhasesPalletes, orderPhase.PhaseType(), &OrderPhaseDisplay::_phaseType);
    // A phase type without an entry keeps the picture of the template, and still gets its row.
    if (icon != _orderPhasesPalletes.end()) item.InitializeWithPhaseSprite(icon->_phaseSprite);
    rows.push_back({orderPhase.GetResult(), orderPhase.IsAccount(), item});
}

void OrderResultScreen::Clear() {
    for (const Row& row : std::exchange(rows, {})) Destroy(row.item);
    moneyBoost = moneyRewardBoost = 0;
    // From here on, emoji money no longer reaches the save until another payout has been booked.
    bookedMoney.reset();
}

int OrderResultScreen::GetOrderCompleteResult() const {
    return MeanResult(std::ranges::any_of(rows, &Row::isAccount));
}

int OrderResultScreen::MeanResult(bool countedOnly) const {
    int sum = 0, count = 0;
    for (const Row& row : rows) {
        if (countedOnly && !row.isAccount) continue;
        sum += row.result;
        ++count;
    }
    // Whole-number division: 50, 70 and 85 give 68. Without rows the result is 0, which falls into
    // the bad band.
    return count > 0 ? sum / count : 0;
}

int OrderResultScreen::BandOf(int result) const {
    // With the default borders, 49 is bad, 50 and 69 are ordinary, and 70 is good.
    if (float(result) < BadResultBorder()) return 0;
    return float(result) < DefaultResultBorder() ? 1 : 2;
}

void OrderResultScreen::SetJSON(const std::string& data) {
    if (data.empty()) return Log::Info("The final order money table is missing");
    try {
        // Parsing fills a separate table, so an error half way through leaves both lists as they
        // were.
        const auto table = DataReader::Parse(data, "json_final_order_money").As<JSONFinalOrderMoney>();
        TakeIfComplete(rewards, table.rewards);
        TakeIfComplete(bonusRewards, table.bonusRewards);
        Log::Info("The final order money table is loaded");
    } catch (const DataError& error) {
        Log::Warning("Ignoring a malformed table. {}", error.what());
    }
}

void OrderResultScreen::BoostedByPlate(float boostValue) {
    _boostByPlateValue = boostValue;
    _isBoostedByPlatePhase = true;
}

int OrderResultScreen::WithPlateBoost(int money) const {
    // The fraction is cut off: a boost of 1.5 turns 75 into 112.
    return _isBoostedByPlatePhase ? int(_boostByPlateValue * float(money)) : money;
}

bool OrderResultScreen::IsBonusLevel() {
    return Runtime::Instance().CurrentLevelData()->LevelType() == LevelData::LevelTypes::Bonus;
}

void OrderResultScreen::UpdateAllResults() {
    for (const Row& row : rows) row.item->UpdateSmileSprite(_smiles[BandOf(row.result)]);
    // The pay depends on the mean of all rows, even those that `GetOrderCompleteResult` leaves
    // out. With an uncounted 40 and a counted 80, the mean here is 60 and pays the ordinary 75,
    // while the order's result is 80.
    const int baseMoney = (IsBonusLevel() ? bonusRewards : rewards)[BandOf(MeanResult(false))];
    moneyBoost = WithPlateBoost(baseMoney);
    SetUpMoney(baseMoney);
    if (!_isBoostedByPlatePhase) return;
    Log::Info("money BOOSTED: {}", moneyBoost);
    Log::Info("moneyReward BOOSTED: {}", moneyRewardBoost);
}

void OrderResultScreen::UpdateMoneyAward(int additionalMoney) {
    // Emoji money is added as it is, without the plate boost.
    moneyBoost += additionalMoney;
    OnMoneyAdded();
    // The emojis may outlast the payout, and what the screen shows is always paid.
    if (bookedMoney) BookMoney();
}

void OrderResultScreen::Show(bool) {
    // The table has to be read before `UpdateAllResults` picks the reward from it.
    SetJSON(MoxKit::gameConfig().json_final_order_money.value_or(""));
    _particlesSpaned = _isSpawnMoneyProcess = false;
    // A booked amount left from the last order would make `StartSpawnMoneyProcess` refuse this
    // one.
    bookedMoney.reset();
    UpdateAllResults();
    Self().SetActive(true);
    adsMediator->Disable();

    moneyPanel->SetLocalScale(0);
    // In real time, or the emoji tutorial would stop the clock on a half-grown panel.
    Tween::Scale(moneyPanel, MoneyPanelScale, AppearSeconds).Delay(MoneyPanelDelay).RealTime();
    _awardInfoPanel->SetAlpha(0);
    Tween::Fade(*_awardInfoPanel, 1, AppearSeconds);
    StartTask(AnimateSmiles());
    ShowPlateBadge();
}

void OrderResultScreen::Hide(bool) {
    Self().SetActive(false);
}

void OrderResultScreen::ShowPlateBadge() {
    _boostByPlatePanel->SetActive(_isBoostedByPlatePhase);
    if (!_isBoostedByPlatePhase) return;
    Motion::GrowIn(_boostByPlatePanel, AppearSeconds).OnComplete(this, [this] {
        Tween::PunchScale(_boostByPlatePanel, Vec3::All(0.1f), 0.1f);
    });
}

// Hides every tile and smile, then pops up all the tiles before the first smile. With three rows
// the offer comes after about 2 s (0.1 + 0.45 + 0.45 + 1), just after the money panel has grown at
// 1.9 s.
Task OrderResultScreen::AnimateSmiles() {
    std::vector<Ref<Node>> tiles, smiles;
    for (const Row& row : rows) {
        tiles.push_back(row.item->Self().SetLocalScale(0));
        smiles.push_back(row.item->SmilePhaseImage().Self().SetLocalScale(0));
    }
    co_await WaitReal(0.1f);
    co_await PopInTurn(tiles);
    co_await PopInTurn(smiles);
    co_await Wait(OfferDelay);

    adsMediator->ShowOffer(IsBonusLevel() ? MoxKitApp::AD_REWARDED_BOUNS_MONEY_3X : MoxKitApp::AD_REWARDED_MONEY_3X);
    adsMediator->callbackResult = [this](AdsMediator::ResultMediator result) { OnAdsMediatorCallback(result); };
    OnOfferShown();
}

void OrderResultScreen::OnAdsMediatorCallback(AdsMediator::ResultMediator resultMediator) {
    // An aborted advert starts no payout. `AdsDone` pays the advert money, and any other result
    // pays the plain order money.
    if (resultMediator == AdsMediator::ResultMediator::AdsAbort) return;
    StartSpawnMoneyProcess(resultMediator == AdsMediator::ResultMediator::AdsDone);
}
