#pragma once

#include "game/progression/league/LeaderBoardSystem.h"

class UiText;

/// One reward of a league: an icon, and for money and crystals an amount. Its parts are anchored on its left edge.
class RewardElement : public Component {
public:
    using Reward = LeaderBoardSystem::League::Reward;

    /// Makes an element for each reward under `parent`, with separators between them.
    static std::vector<Ref<RewardElement>> CreateRow(const std::vector<Reward>& rewards,
                                                     const Prefab<RewardElement>& element, const Prefab<>& separator,
                                                     Node& parent);

    /// Also makes the element as wide as what it shows.
    void SetReward(LeaderBoardSystem::League::RewardType rewardType, int count);
    /// Credits money or crystals, which fly to the wallet. A present is the popup's to give.
    void CollectReward();

    Ref<UiText> countText;
    Ref<Node> softCurrencyIcon, hardCurrencyIcon, presentIcon;

private:
    LeaderBoardSystem::League::RewardType RewardType = {};
    int amount = 0;
};
