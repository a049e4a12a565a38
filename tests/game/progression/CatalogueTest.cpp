#include "game/core/level/LevelAssets.h"
#include "game/progression/ProgressionTest.h"
#include "game/progression/league/LeaderBoardSystem.h"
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
            if (level->Chest() == LevelData::ChestBox::Chest) presents.insert(level->present);
            presents.insert(level->ProgressItemPresent());
        }
        for (const auto& league : LeaderBoardSystem::Instance().Leagues()) {
            for (const auto& reward : league.rewards) presents.insert(reward.present);
        }
        return presents;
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
            if (item.isStarter) continue;
            if (item.canBuy) waysToPay.insert(item.сurrency);
            const bool needsPresent = !item.canBuy || item.сurrency == Currency::AdsAfterShowInPresent;
            EXPECT_TRUE(!needsPresent || Presents().contains(&item)) << item.name;
            EXPECT_TRUE(MoxKit::hasMessage(item.presentName) && MoxKit::hasMessage(item.presentType)) << item.name;
        }
    }
    using enum Currency;
    EXPECT_THAT(waysToPay, testing::ElementsAre(Soft, Hard, Ads, AdsAfterShowInPresent, CharacterAds));
}
