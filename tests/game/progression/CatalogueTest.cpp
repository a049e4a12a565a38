/*
 * Goes through the whole catalogue of items and checks that each can be obtained, named, met in a
 * level or seen in play. Presents gathers what levels and leagues give away, which is compared
 * with what the shop does not sell. Tests for knives and plates win an item, restart the game and
 * play a level until the item's model is drawn. The last test measures the present models
 * themselves, without playing.
 */
#include "content/core/ItemArt.h"
#include "engine/render/Icon.h"
#include "engine/render/Renderer.h"
#include "game/core/inventory/Character.h"
#include "game/core/inventory/ItemAssets.h"
#include "game/core/inventory/Knife.h"
#include "game/core/inventory/Plate.h"
#include "game/core/level/LevelAssets.h"
#include "game/progression/ProgressionTest.h"
#include "game/progression/league/LeaderBoardSystem.h"
#include "game/progression/presents/Chest.h"
#include "game/progression/shop/ItemsView.h"
#include "game/progression/shop/ScreenInventory.h"
#include "sdk/MoxKit.h"

using Currency = Inventory::Item::Сurrency;

namespace {

class CatalogueTest : public ProgressionTest {
protected:
    /// What the levels and the leagues hand out.
    static std::set<const Inventory::Item*> Presents() {
        std::set<const Inventory::Item*> presents;
        for (const LevelData* level : LevelAssets::All()) {
            // A level's present only counts if its box really is a chest; the progress present is
            // given regardless of the box.
            if (level->Chest() == LevelData::ChestBox::Chest) presents.insert(level->present);
            presents.insert(level->ProgressItemPresent());
        }
        for (const auto& league : LeaderBoardSystem::Instance().Leagues()) {
            for (const auto& reward : league.rewards) presents.insert(reward.present);
        }
        return presents;
    }

    /// Restarts the game, and plays a level until a copy of the template is in the scene.
    void ExpectInPlay(const SoftLink& model, const std::string& levelName) {
        SCOPED_TRACE(model.Path() + " in " + levelName);
        // The restart comes before the levels are looked up, and after the caller has won or
        // selected its item, so the item has to come back from the save.
        Start();
        const auto all = LevelAssets::All();
        const auto level = std::ranges::find(all, levelName, &LevelData::name);
        ASSERT_NE(level, all.end());
        Runtime::Instance().LoadDetachedLevel(*level);

        const std::string name = model.Require().name;
        const auto isShown = [&name] {
            // A copy counts once something is drawn at or below a node with the template's name.
            // The walk up the parents is needed because the renderer often sits on a child.
            return std::ranges::any_of(Scenes::FindAll<Renderer>(), [&name](const Renderer* renderer) {
                const Node* node = &renderer->Self();
                while (node && node->name != name) node = node->Parent();
                return node != nullptr;
            });
        };
        // The order's result screen ends the play as well, so a model that never appears fails the
        // check below instead of being waited for without end.
        Player(*driver, Style::Poor).PlayUntil([&] { return Screen() == TypeScreen::ORDER_RESULT || isShown(); });
        EXPECT_TRUE(isShown());
    }

    static void Win(const std::string& name) { Chest::Instance().JustAddPresentToPlayerData(Item(name)); }

    // Returns copies and not pointers, because the callers restart the game inside their loops and
    // would otherwise hold on to items of an earlier run.
    template <class Kind>
    std::vector<Kind> CopiesOfAll() {
        Start();
        std::vector<Kind> copies;
        for (const Kind* item : Database::Instance().GetItemsByType<Kind>()) copies.push_back(*item);
        return copies;
    }
};

}  // namespace

TEST_F(CatalogueTest, EveryTabIsStockedAndWhatIsNotForSaleIsAPresent) {
    Start();
    Open(TypeScreen::INVENTORY_SCREEN);
    std::set<Currency> waysToPay;
    for (const auto& tab : Element<ScreenInventory>().Tabs()) {
        EXPECT_GE(tab->ItemsView()->Cells().size(), 6u) << tab->Self().name;
        for (const auto& cell : tab->ItemsView()->Cells()) {
            const Inventory::Item& item = cell->ItemInfo();
            // Starters are owned from the beginning, so they need neither a price nor a giver.
            if (item.isStarter) continue;
            if (item.canBuy) waysToPay.insert(item.сurrency);
            // An item sold for adverts only after it was shown in a present needs a giver too,
            // even though it can be bought.
            const bool needsPresent = !item.canBuy || item.сurrency == Currency::AdsAfterShowInPresent;
            EXPECT_TRUE(!needsPresent || Presents().contains(&item)) << item.name;
            EXPECT_TRUE(MoxKit::hasMessage(item.presentName) && MoxKit::hasMessage(item.presentType)) << item.name;
        }
    }
    using enum Currency;
    // A set is sorted, so the currencies have to be listed in the order of the enum. Each of the
    // five must be used by at least one item on sale.
    EXPECT_THAT(waysToPay, testing::ElementsAre(Soft, Hard, Ads, AdsAfterShowInPresent, CharacterAds));
}

TEST_F(CatalogueTest, EveryGuestHasALevelInWhichToBeMet) {
    Start();
    for (const auto* guest : Database::Instance().GetItemsByType<Inventory::Character>()) {
        // Guests without a shop picture are not held to this.
        if (!guest->shopSprite) continue;
        const LevelData* level = Runtime::Instance().GetLevelDataByPersonName(guest->name);
        EXPECT_TRUE(level && level->RewardLevel()) << guest->name;
    }
}

TEST_F(CatalogueTest, TheSelectedKnifeIsInPlayAfterARestart) {
    for (const auto& knife : CopiesOfAll<Inventory::Knife>()) {
        Win("M_Cleaning");
        Win(knife.name);
        // The item is looked up by name again here, since the copy in the loop is not the one the
        // database knows.
        Database::Instance().SelectItemByType(Item(knife.name));
        // Each knife brings four models, for different phases, so each is checked in a level that
        // contains its phase.
        ExpectInPlay(knife.cutPhasePrefabSoft, "roll_kappa_maki");
        ExpectInPlay(knife.fishCleaningPhasePrefabSoft, "sashimi_first_cut");
        ExpectInPlay(knife.fishSlicingPhasePrefabSoft, "sashimi_first_cut");
        ExpectInPlay(knife.foodCutPrefabSoft, "salad_garden_1");
    }
}

TEST_F(CatalogueTest, AnOwnedPlateIsOnTheShelfAfterARestart) {
    for (const auto& plate : CopiesOfAll<Inventory::Plate>()) {
        // A crowded shelf keeps some plates in reserve.
        Data().inventory.SetValue({});
        Win(plate.name);
        ExpectInPlay(plate.platePrefabSoft, "nigiri_glazed");
    }
}

TEST_F(CatalogueTest, EveryPresentFillsItsFrameAsTheStageSeesIt) {
    Start();
    for (const Inventory::Item* item : ItemAssets::All()) {
        if (item->model.IsEmpty()) continue;
        const Node& present = Resources::Template("Inventory/Presents/" + item->name);
        // As the stage's camera, looking down, sees what is drawn.
        Node& seen = Instantiate(present, Vec3{});
        const Bounds bounds = Icon::SeenBounds(seen, Quat::Euler(PresentPitch, 0, 0));
        const Vec2 size = bounds.Size().XY();
        // The present must touch its frame in one direction and not exceed it in the other. One
        // that is half as wide as allowed and 1 high gives 1 and passes; at a height of 0.9 it
        // would be too small.
        EXPECT_NEAR(std::max(size.x / PresentWidth, size.y), 1, 0.001f) << item->name;
        // The present stands at the origin, so the centre of its seen bounds is also its offset
        // from the middle of the frame.
        EXPECT_NEAR(bounds.Center().XY().Length(), 0, 0.001f) << item->name;
        Destroy(seen);
    }
}
