#pragma once

#include "game/core/screens/IScreenElement.h"
#include "game/progression/league/RewardElement.h"

class LeaderBoardPopup;
class LeaderBoardTutorial;
class LeagueCup;
class PlayersView;

/// The league's window: the cups, the rewards and the table.
class WidgetLeaderBoard : public Component, public IScreenElement {
public:
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    void SetLeague(int leagueIndex, bool immediately);
    void AddRewards(const std::vector<RewardElement::Reward>& rewards);
    void DeleteRewards();
    /// Gives way to the popup for the league that the player has completed.
    void ShowPopup();
    /// From that popup until the window is back.
    bool IsPromoting() const { return isPromoting; }
    /// Hides every screen, plays the climb, and returns to the city.
    void ShowLeaderBoardProgress();

    /// True while the city waits for a climb to be shown.
    static inline bool& isAnimation = RunStatic<bool>(false);

    Ref<PlayersView> playersView;
    /// In the order of the leagues.
    std::vector<Ref<LeagueCup>> leagueCups;
    Prefab<RewardElement> rewardElementPrefab;
    Prefab<> rewardsSeparatorPrefab;
    /// Its first child is a caption, which stays.
    Ref<Node> rewardsElementsParent;
    Ref<Node> leaderBoardWindow;
    Ref<LeaderBoardPopup> leaderBoardPopup;
    Ref<LeaderBoardTutorial> leaderBoardTutorial;

private:
    Tween ScaleWindow(float scale, float seconds);
    Task PlayingProgress();

    bool isPromoting = false;
};
