/*
 * Builds and pays out the rewards of a league. CreateRow instantiates the elements in order and
 * fills each through SetReward, which stores the kind and the amount that CollectReward later
 * sends from the element's own position to the wallet.
 */
#include "game/progression/league/RewardElement.h"

#include "game/core/screens/UIScreens.h"
#include "game/idle/tips/WidgetMoneyCollector.h"
#include "game/progression/wallet/WidgetWallet.h"

using enum LeaderBoardSystem::League::RewardType;

namespace {

constexpr float Gap = 5;
constexpr int FlyingCoins = 20;
constexpr float WalletDelay = 1;

}  // namespace

std::vector<Ref<RewardElement>> RewardElement::CreateRow(const std::vector<Reward>& rewards,
                                                         const Prefab<RewardElement>& element,
                                                         const Prefab<>& separator, Node& parent) {
    std::vector<Ref<RewardElement>> row;
    for (const Reward& reward : rewards) {
        // Tested before the element is added, so three rewards get two separators, and none leads
        // or trails.
        if (!row.empty()) Instantiate(separator, parent);
        row.push_back(Instantiate(element, parent));
        row.back()->SetReward(reward.rewardType, reward.count);
    }
    return row;
}

void RewardElement::SetReward(LeaderBoardSystem::League::RewardType rewardType, int count) {
    RewardType = rewardType;
    amount = count;
    const Ref<Node> icon = rewardType == Present ? presentIcon
                           : rewardType == Hard  ? hardCurrencyIcon
                                                 : softCurrencyIcon;
    for (const auto& each : {softCurrencyIcon, hardCurrencyIcon, presentIcon}) each->SetActive(each == icon);
    countText->SetText(std::to_string(count));
    countText->Self().SetActive(rewardType != Present);

    // With an icon 40 wide and a text 25 wide, the element becomes 40 + 5 + 25 = 70 wide, while a
    // present stays at 40. The text has to be set by now, since its rendered size is read.
    float width = RectTransform::Of(icon).Size().x;
    countText->Box().SetAnchoredPosition({width + Gap, 0});
    if (rewardType != Present) width += Gap + countText->RenderedSize().x;
    RectTransform& rect = RectTransform::Of(this);
    rect.SetSize({width, rect.Size().y});
}

void RewardElement::CollectReward() {
    const Ref<WidgetWallet> wallet = UIScreens::Instance().GetElement<WidgetWallet>();
    const Ref<WidgetMoneyCollector> collector = UIScreens::Instance().GetElement<WidgetMoneyCollector>();
    const Vec3 from = Self().Position();
    // A present matches neither branch, so nothing flies or is credited for it here.
    if (RewardType == Hard) {
        collector->CollectCrystals(from, wallet->CrystalsImageTransform()->Self().Position(), amount, amount,
                                   WalletDelay);
    } else if (RewardType == Soft) {
        collector->CollectMoney(from, wallet->MoneyImageTransform()->Self().Position(), amount, FlyingCoins,
                                WalletDelay);
    }
}
