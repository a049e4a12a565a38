// Strips of what flies across the reward screens, to see that their titles and figures stay clear of it.

#include "drive/gallery/Gallery.h"
#include "drive/player/Player.h"
#include "game/core/inventory/Database.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/progression/league/LeaderBoardSystem.h"

namespace {

constexpr int Frames = 16;

void AddPresentOpening(Gallery& gallery) {
    Driver& game = gallery.NewGame();
    Hand hand{Style::Good, [&game] { game.Step(); }};
    game.Wait(1.5);
    Runtime::Instance().CurrentLevelData()->progressItemPresent = Database::Instance().GetItemByName("K_Chainsaw");
    UIScreens::Instance().GoToScreen(TypeScreen::GAME_PROGRESS);
    game.Wait(3.7);
    hand.TapButton("Collect");
    game.Wait(1.6);
    gallery.AddStrip("present opening", Frames, 2.4f);
}

void AddTipsPayout(Gallery& gallery, Driver& game) {
    Hand hand{Style::Good, [&game] { game.Step(); }};
    PlayerData::Instance().teaBankMoney.SetValue(500);
    PlayerData::Instance().canCollectTeabank.SetValue(true);
    UIScreens::Instance().GoToScreen(TypeScreen::TEABANK_SCREEN);
    game.Wait(1.5);
    hand.TapButton("CollectTips");
    gallery.AddStrip("tips payout", Frames, 2.4f);
}

/// The first visit plays the league's tutorial; the second, after the climb, the promotion.
void AddLeaguePayout(Gallery& gallery, Driver& game) {
    UIScreens::Instance().GoToScreen(TypeScreen::LEADER_BOARD_SCREEN);
    game.Wait(12);
    UIScreens::Instance().GoToScreen(TypeScreen::NONE);
    game.Wait(1);
    for (int upgrade = 0; upgrade < 11; ++upgrade) LeaderBoardSystem::Instance().OnLevelUpgrade();
    UIScreens::Instance().GoToScreen(TypeScreen::LEADER_BOARD_SCREEN);
    game.Wait(5.6);
    gallery.AddStrip("league payout", Frames, 3);
}

/// The emojis that the customer gives are swiped into coins, which fly to the money under the rows.
void AddOrderPayout(Gallery& gallery) {
    Driver& driver = gallery.NewGame();
    Player player(driver, Style::Good);
    player.Cook();
    gallery.AddStrip("order payout", 24, 6, [&](float seconds) {
        const double end = Time::RealNow() + seconds;
        player.PlayUntil([end] { return Time::RealNow() >= end; });
    });
}

const GalleryGroup flights("flights", [](Gallery& gallery) {
    AddPresentOpening(gallery);
    Driver& game = gallery.NewGame();
    game.Wait(1.5);
    AddTipsPayout(gallery, game);
    UIScreens::Instance().GoToScreen(TypeScreen::NONE);
    game.Wait(1);
    AddLeaguePayout(gallery, game);
    AddOrderPayout(gallery);
});

}  // namespace
