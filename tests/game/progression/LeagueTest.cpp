/*
 * Checks the leaderboard in the running game: the standings, the player's climb, the rewards for
 * passed leagues and the tutorial on its first opening. Tests start the game, raise the level
 * through OnLevelUpgrade and open the screen, whose window then plays the pending climb. The
 * results are read from three sides: the league system, the rows on screen and the saved player
 * data. Calling Start a second time stands for quitting and coming back, so what is checked after
 * it must have been saved.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiImage.h"
#include "game/core/world/Eye.h"
#include "game/progression/ProgressionTest.h"
#include "game/progression/league/LeaderBoardPopup.h"
#include "game/progression/league/LeaderBoardTutorial.h"
#include "game/progression/league/PlayerLabel.h"
#include "game/progression/league/PlayersView.h"
#include "game/progression/league/WidgetLeaderBoard.h"

namespace {

class LeagueTest : public ProgressionTest {
protected:
    static LeaderBoardSystem& League() { return LeaderBoardSystem::Instance(); }
    static WidgetLeaderBoard& Window() { return Element<WidgetLeaderBoard>(); }

    // The player begins at level 1, so 12 upgrades lead to level 13. The tutorial is marked as
    // seen because it would hold back the promotion.
    void StartAfterUpgrades(int upgrades) {
        Start();
        Data().tutorials.Value().isShowedLeaderBoard = true;
        for (int i = 0; i < upgrades; ++i) League().OnLevelUpgrade();
    }
    // On a time-out the assertion leaves only this helper, and the calling test runs on with a
    // recorded failure.
    void WaitForPromotion() {
        ASSERT_TRUE(driver->WaitUntil([] { return Window().leaderBoardPopup->IsRunning(); }, 8));
    }
    void PlayWholeClimb() {
        Window().ShowLeaderBoardProgress();
        Player(*driver, Style::Good).PlayUntil([] { return !WidgetLeaderBoard::isAnimation; });
    }
};

}  // namespace

TEST_F(LeagueTest, EveryLeagueStaysFullOfDistinctRivalsAsThePlayerRises) {
    Start();
    for (int level = 1; level <= 50; ++level) {
        // New sets for each level: a rival must be unique within one list but may appear again at
        // the next level.
        std::set<std::string> names;
        std::set<int> ids;
        for (const auto& league : League().Leagues()) {
            ASSERT_EQ(std::ssize(League().GetPlayers(league)), league.playersCount) << "at level " << level;
        }
        for (const IdlePlayer& entry : League().GetPlayers()) {
            // insert reports false in second for a duplicate, so a repeated nickname or id fails
            // here and is named in the message.
            EXPECT_TRUE(names.insert(entry.nickname).second && ids.insert(entry.id).second) << entry.nickname;
        }
        EXPECT_EQ(League().GetPlayer().level, level);
        League().OnLevelUpgrade();
    }
}

TEST_F(LeagueTest, ABrokenListIsRebuiltAndThePlayerKeepsTheLevel) {
    StartAfterUpgrades(12);
    const size_t size = League().GetPlayers().size();
    // One entry less, written to the save, makes the next Start load a list that no longer has its
    // full size.
    Data().idlePlayers.Value().pop_back();
    Data().idlePlayers.Save();
    Start();
    EXPECT_EQ(League().GetPlayers().size(), size);
    EXPECT_EQ(League().GetPlayer().level, 13);
}

TEST_F(LeagueTest, AfterTheClimbEachRowLiesAtItsNewPlace) {
    StartAfterUpgrades(7);
    Open(TypeScreen::LEADER_BOARD_SCREEN, 5);
    const auto standings = League().GetPlayers(League().GetCurrentLeague());
    for (const auto& row : Window().playersView->Labels()) {
        // Places count from 1 while the standings and the sibling order count from 0, so the row
        // with place 1 must match index 0 in both.
        EXPECT_EQ(standings.at(row->PlaceNumber() - 1).id, row->PlayerId());
        EXPECT_EQ(row->Self().Parent()->SiblingIndex(), row->PlaceNumber() - 1);
        // A local height of zero means the row has come to rest in its slot after the climb.
        EXPECT_NEAR(row->Self().LocalPosition().y, 0, 0.1);
    }
    EXPECT_FALSE(League().IsPlayerLevelUpgraded());
}

TEST_F(LeagueTest, EachLeaguePaysOnceEvenWhenSeveralArePassedUnseen) {
    using enum LeaderBoardSystem::League::RewardType;
    StartAfterUpgrades(46);
    PlayWholeClimb();
    // The second climb comes after rewards were already paid. Paying a league again would push the
    // totals above the sums below.
    League().OnLevelUpgrade();
    driver->WaitForScreen("CITY_SCREEN");
    PlayWholeClimb();

    std::map<LeaderBoardSystem::League::RewardType, int> due;
    // Adds up the rewards of all leagues, so the 46 upgrades and the one after them must carry the
    // player past the last league that pays.
    for (const auto& league : League().Leagues()) {
        for (const auto& reward : league.rewards) {
            due[reward.rewardType] += reward.count;
            // The pointer is tested first, so a present without an item fails the expectation
            // instead of being dereferenced.
            if (reward.rewardType == Present) EXPECT_TRUE(reward.present && Owns(reward.present->name));
        }
    }
    EXPECT_EQ(Data().money, due[Soft]);
    EXPECT_EQ(Data().crystals, due[Hard]);
}

TEST_F(LeagueTest, APromotionIgnoresTheBackKeyAndSurvivesAQuit) {
    StartAfterUpgrades(9);
    Open(TypeScreen::LEADER_BOARD_SCREEN);
    WaitForPromotion();
    hand.Back();
    EXPECT_EQ(Screen(), TypeScreen::LEADER_BOARD_SCREEN);

    // Restarts in the middle of the promotion, with nothing collected by hand. The first league's
    // reward must already be in the save, and must be there once.
    Start();
    EXPECT_EQ(Data().money, League().Leagues()[0].rewards[0].count);
    EXPECT_FALSE(League().IsPlayerLevelUpgraded());
}

TEST_F(LeagueTest, TheWorldBehindTheWallIsNotDrawnAndLosesItsShadowsOnlyWhileItShows) {
    StartAfterUpgrades(0);
    // A reference, so later checks read the camera's current value, while inCity below keeps a
    // copy of the distance in the city.
    const float& shadows = Eye::Instance().MainCamera().shadowDistance;
    Open(TypeScreen::CITY_SCREEN, 3);
    const float inCity = shadows;
    // If the city had no shadows to begin with, the zero expected behind the leaderboard would
    // prove nothing.
    ASSERT_GT(inCity, 0);
    // A picture is drawn before the triangles are read, so that the count belongs to the screen
    // now open.
    driver->Picture();
    const int cityTriangles = Graphics::Stats().triangles;
    Open(TypeScreen::LEADER_BOARD_SCREEN, 1);
    EXPECT_EQ(shadows, 0);
    driver->Picture();
    EXPECT_LT(Graphics::Stats().triangles, cityTriangles / 10);
    hand.Back();
    driver->Wait(3);
    EXPECT_EQ(Screen(), TypeScreen::CITY_SCREEN);
    EXPECT_EQ(shadows, inCity);
}

TEST_F(LeagueTest, APromotionWaitsForTheTutorialToEnd) {
    StartAfterUpgrades(9);
    // Takes back what the fixture set, so this opening does show the tutorial. Ten seconds later
    // the promotion must still be waiting.
    Data().tutorials.Value().isShowedLeaderBoard = false;
    Open(TypeScreen::LEADER_BOARD_SCREEN, 10);
    EXPECT_FALSE(Window().IsPromoting());
    WaitForPromotion();
}

TEST_F(LeagueTest, LeavingTheTutorialByTheBackKeyUndoesItsDimming) {
    Start();
    Open(TypeScreen::LEADER_BOARD_SCREEN, 3);
    const UiImage& panel = Window().leaderBoardWindow->Require<UiImage>();
    EXPECT_NE(panel.Tint(), Color::White);
    // The button on screen cannot be tapped during the tutorial, but the back key pressed below
    // still leaves it.
    EXPECT_FALSE(Hand::CanTap("Back"));

    hand.Back();
    driver->Wait(1);
    Open(TypeScreen::LEADER_BOARD_SCREEN, 3);
    EXPECT_EQ(panel.Tint(), Color::White);
    EXPECT_FALSE(Window().leaderBoardTutorial->tutorParent->IsActive());
    EXPECT_TRUE(Hand::CanTap("Back"));
}
