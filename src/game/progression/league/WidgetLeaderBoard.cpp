/*
 * Opens the window on the league that was last shown, with its cup, rewards and table, and runs
 * the scale tweens that pop it in and out. The table plays the climb in its own tasks; when that
 * leads out of the league, PlayersView calls ShowPopup. ShowLeaderBoardProgress wraps the same
 * Show and Hide in a task that waits on the static isAnimation.
 */
#include "game/progression/league/WidgetLeaderBoard.h"

#include "game/core/screens/UIScreens.h"
#include "game/progression/league/LeaderBoardPopup.h"
#include "game/progression/league/LeaderBoardTutorial.h"
#include "game/progression/league/LeagueCup.h"
#include "game/progression/league/PlayersView.h"
#include "game/progression/league/ScreenLeaderBoard.h"

namespace {

int ShownLeagueIndex() {
    LeaderBoardSystem& system = LeaderBoardSystem::Instance();
    return system.GetLeagueIndexByLevel(system.GetPlayer().temporaryLevel);
}

}  // namespace

void WidgetLeaderBoard::Show(bool immediately) {
    isPromoting = false;
    Self().SetActive(true);
    playersView->ShowIdlePlayers();
    SetLeague(ShownLeagueIndex(), immediately);
    AddRewards(LeaderBoardSystem::Instance().Leagues()[ShownLeagueIndex()].rewards);
    leaderBoardWindow->SetLocalScale(0);
    ScaleWindow(1.1f, 0.2f).OnComplete(this, [this] { ScaleWindow(1, 0.1f); });
}

void WidgetLeaderBoard::Hide(bool immediately) {
    // A climb that is cut short is shown again next time.
    playersView->StopTasks();
    if (immediately) return Self().SetActive(false);
    ScaleWindow(0, 0.2f).OnComplete(this, [this] { Self().SetActive(false); });
}

Tween WidgetLeaderBoard::ScaleWindow(float scale, float seconds) {
    // Also drops the completion of an interrupted Hide, which would switch off a window that has
    // just been opened again.
    Tween::KillAll(leaderBoardWindow);
    return Tween::Scale(leaderBoardWindow, scale, seconds);
}

void WidgetLeaderBoard::SetLeague(int leagueIndex, bool immediately) {
    Log::Info("League set {}", leagueIndex);
    for (int i = 0; i < int(leagueCups.size()); ++i) {
        if (i == leagueIndex) {
            leagueCups[i]->SetActiveState(immediately);
        } else {
            leagueCups[i]->SetDefaultState(immediately);
        }
    }
}

void WidgetLeaderBoard::AddRewards(const std::vector<RewardElement::Reward>& rewards) {
    DeleteRewards();
    RewardElement::CreateRow(rewards, rewardElementPrefab, rewardsSeparatorPrefab, *rewardsElementsParent);
}

void WidgetLeaderBoard::DeleteRewards() {
    while (rewardsElementsParent->ChildCount() > 1) DestroyNow(rewardsElementsParent->Child(1));
}

void WidgetLeaderBoard::ShowPopup() {
    isPromoting = true;
    // Shrinks without a completion, so unlike Hide it leaves the node active.
    ScaleWindow(0, 0.3f);
    UIScreens::Instance().GetElement<ScreenLeaderBoard>()->SetBackButtonActive(false);
    leaderBoardPopup->Show();
    // The index counts from 0 and the popup is given a number from 1, so the first league is
    // passed as 1.
    leaderBoardPopup->ShowLeagueComplete(ShownLeagueIndex() + 1);
}

void WidgetLeaderBoard::ShowLeaderBoardProgress() {
    leaderBoardTutorial->isEnabled = false;
    Self().SetActive(true);
    StartTask(PlayingProgress());
}

Task WidgetLeaderBoard::PlayingProgress() {
    // Set before Show starts the climb, because CancelAnimation clears it at the climb's end and
    // the wait below watches for that.
    isAnimation = true;
    UIScreens::Instance().GoToScreen(TypeScreen::NONE);
    Show(true);
    co_await While([] { return isAnimation; });
    co_await Wait(0.5f);
    Hide(false);
    UIScreens::Instance().GoToScreen(TypeScreen::CITY_SCREEN);
    leaderBoardTutorial->isEnabled = true;
}
