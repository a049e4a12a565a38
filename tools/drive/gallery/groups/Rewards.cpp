/*
 * Photographs five models and the league cups, then four played scenes: shop, presents, loot and
 * league. Each scene opens a Session, which starts a new game and a sheet, and then steers the
 * game by changes to its data, screen changes and taps. Shoot waits and then adds a frame, so a
 * frame depends on the taps and waits before it, and their order matters.
 */
#include "drive/gallery/Gallery.h"
#include "drive/player/progression/ShopPlay.h"
#include "game/core/inventory/Database.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/progression/league/LeaderBoardSystem.h"
#include "game/progression/loot/LootBox.h"
#include "game/progression/loot/ScreenLootBox.h"
#include "game/progression/presents/Chest.h"
#include "game/progression/presents/ScreenRewardItem.h"
#include "game/progression/shop/ItemsView.h"
#include "game/progression/shop/ScreenInventory.h"
#include "game/progression/shop/TabButton.h"

namespace {

/// A new game to be staged, and photographed as it plays.
struct Session {
    // The new game starts before the sheet, and its first 1.5 seconds pass before a scene touches
    // it.
    Session(Gallery& gallery, const std::string& sheet) : gallery(gallery), game(gallery.NewGame()) {
        gallery.BeginSheet(sheet, 5, 380);
        game.Wait(1.5);
    }
    void Shoot(float secondsLater, const std::string& label) {
        game.Wait(secondsLater);
        gallery.AddFrame(label);
    }

    Gallery& gallery;
    Driver& game;
    // The step function holds this, so a Session must stay where it was built: a copy would still
    // step through the old one.
    Hand hand{Style::Good, [this] { game.Step(); }};
};

Inventory::Item* Item(const std::string& name) {
    return Database::Instance().GetItemByName(name);
}

void ShowShop(Gallery& gallery) {
    Session session(gallery, "shop");
    // These balances have to cover cell 1 of tab 0 and fall short of cell 24 of tab 2, or the
    // frames "bought" and "too dear" below show something else.
    PlayerData::Instance().money.SetValue(800);
    PlayerData::Instance().crystals.SetValue(6);
    PlayerData::Instance().rewardCharacters.SetValue({{"Kitty"}, {"Rocker"}});
    UIScreens::Instance().GoToScreen(TypeScreen::INVENTORY_SCREEN);
    const auto tabs = UIScreens::Instance().GetElement<ScreenInventory>()->Tabs();
    session.game.Wait(1.5);
    for (const auto& tab : tabs) {
        session.hand.TapNode(tab->chooseTabButton->Self(), 1);
        session.Shoot(0.7f, tab->Self().name);
    }

    const auto tap = [&](int tab, int cell) {
        TapShopCell(session.hand, tabs[tab], tabs[tab]->ItemsView()->Cells()[cell]);
    };
    tap(1, 10);
    session.Shoot(0.6f, "locked");
    tap(2, 24);
    session.Shoot(0.6f, "too dear");
    tap(0, 1);
    session.Shoot(3, "bought");
    session.hand.TapButton("Take");
    tap(0, 0);
    session.Shoot(0.6f, "select");
}

void ShowPresents(Gallery& gallery) {
    Session session(gallery, "presents");
    Runtime::Instance().CurrentLevelData()->progressItemPresent = Item("K_Chainsaw");
    session.Shoot(0, "roadmap");
    UIScreens::Instance().GoToScreen(TypeScreen::GAME_PROGRESS);
    // Waits add up: this frame comes about 0.65 seconds after the screen change, and the next one
    // about 3.65 seconds after it.
    session.Shoot(0.65f, "progress");
    session.Shoot(3, "unlocked");
    session.hand.TapButton("Collect");
    session.Shoot(1.7f, "gift box");
    session.Shoot(1.05f, "opening");
    session.Shoot(0.45f, "rising");
    session.Shoot(3, "present");
    session.hand.TapButton("Take");
    session.game.Wait(1);

    Runtime::Instance().CurrentLevelData()->_rewardItem = Item("K_Samurai");
    UIScreens::Instance().GetElement<ScreenRewardItem>()->Show(false);
    session.Shoot(3.5f, "reward item");
    session.hand.TapButton("NoThanks");
    Chest::Instance().GivePresent(Item("M_Star"), nullptr, false, true, true, true);
    session.Shoot(4, "star");
}

void ShowLoot(Gallery& gallery) {
    Session session(gallery, "loot");
    PlayerData::Instance().deferredItems.SetValue({{"K_Hunter"}});
    UIScreens::Instance().GoToScreen(TypeScreen::LOOTBOX_SCREEN);
    session.Shoot(1, "chests");
    for (const int box : {4, 0, 8}) {
        session.hand.TapNode(UIScreens::Instance().GetElement<ScreenLootBox>()->Boxes()[box]->Self());
        session.game.Wait(0.7);
    }
    // No further wait: the last box was tapped 0.7 seconds ago, the first one at least 2.1 seconds
    // ago.
    session.Shoot(0, "opening");
    session.Shoot(1, "prizes");
    session.Shoot(3, "offer");
}

void ShowLeague(Gallery& gallery) {
    Session session(gallery, "league");
    UIScreens::Instance().GoToScreen(TypeScreen::LEADER_BOARD_SCREEN);
    session.Shoot(1.5f, "table");
    for (const char* tip : {"places", "cups", "rewards"}) session.Shoot(2.7f, tip);
    session.game.Wait(3);
    UIScreens::Instance().GoToScreen(TypeScreen::NONE);
    session.game.Wait(1);
    // The levels are gained while no screen is shown, so the table still has the climb to play
    // when it opens again.
    for (int upgrade = 0; upgrade < 11; ++upgrade) LeaderBoardSystem::Instance().OnLevelUpgrade();
    UIScreens::Instance().GoToScreen(TypeScreen::LEADER_BOARD_SCREEN);
    session.Shoot(2.4f, "climb");
    session.Shoot(2.2f, "first");
    session.Shoot(2.9f, "promotion");
    // The button may take a moment to appear, so the hand looks for it for up to a second.
    session.hand.TapButton("LeagueOk", 1);
    session.Shoot(6, "league present");
    session.hand.TapButton("Take", 1);
    session.Shoot(4, "next league");
}

const GalleryGroup group("rewards", [](Gallery& gallery) {
    gallery.BeginSheet("models");
    for (const char* path : {"Pickups/Key", "Pickups/Crystal", "Presents/GiftBox", "Loot/Chest", "Stars/Award"}) {
        gallery.AddModel(path, Resources::Template(path));
    }
    gallery.AddTemplates("League/Cup/");
    // Everything above goes on the models sheet; each show begins a sheet of its own.
    for (const auto show : {ShowShop, ShowPresents, ShowLoot, ShowLeague}) show(gallery);
});

}  // namespace
