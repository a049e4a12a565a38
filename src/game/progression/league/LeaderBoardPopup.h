#pragma once

#include "game/progression/league/RewardElement.h"

class CustomButton;
class LeagueCompletePresent;
class RectTransform;
class UiImage;

/// Celebrates a completed league and hands out its rewards.
class LeaderBoardPopup : public Component {
public:
    /// For the league that the table shows.
    void Show();
    void Hide();
    /// Lists the rewards, and gives the presents among them.
    void AddRewards(const std::vector<RewardElement::Reward>& rewards);
    void DeleteRewards();
    /// Shows the cup of a league, counted from 1, and announces the next league if there is one.
    void ShowLeagueComplete(int index);
    /// Goes on to the league's present, or without one back to the table.
    void Back();

    Prefab<RewardElement> rewardElementPrefab;
    Prefab<> rewardsSeparatorPrefab;
    Ref<Node> rewardsElementsParent;
    /// One for each league.
    std::vector<Ref<Node>> cups;
    /// One for each league that has a next, all under one parent.
    std::vector<Ref<Node>> leaguesOpen;
    Ref<CustomButton> okButton;
    std::vector<Ref<RectTransform>> flares;
    /// These pop in one after another.
    std::vector<Ref<RectTransform>> popupElements;
    Ref<RectTransform> okCircle;
    Ref<UiImage> okIcon;
    Ref<LeagueCompletePresent> leagueCompletePresent;

private:
    void OnCreate() override;
    void OnDisable() override { collection.Complete(); }
    void PopElementsIn();
    void CollectRewards();
    Task Glinting();

    std::vector<Ref<RewardElement>> rewardElements;
    bool hasPresent = false;
    /// At its end the money and the crystals are credited.
    Tween collection;
};
