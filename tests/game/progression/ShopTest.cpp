/*
 * Tests the shop: the state of a cell for each way of paying, buying and selecting, receiving
 * items after adverts, the back button, and paging and scrolling by touch and wheel. Tests first
 * change items in the database and the player's money, then open the shop and look cells up by
 * item name. Taps go through the same hand a player would use. A second Start shows what was
 * saved.
 */
#include "drive/player/progression/ShopPlay.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/core/inventory/Knife.h"
#include "game/progression/ProgressionTest.h"
#include "game/progression/presents/ScreenGiveItem.h"
#include "game/progression/shop/ItemsView.h"
#include "game/progression/shop/ScreenInventory.h"

using ShopCell = InventoryScreen::Item;
using Currency = Inventory::Item::Сurrency;
using enum ShopCell::ItemState;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ShopTest : public ProgressionTest {
protected:
    struct Spot {
        Ref<ScreenInventory::Tab> tab;
        Ref<ShopCell> cell;
    };

    // Goes through the tabs in order and returns the first cell with that item. An item without a
    // cell gives an empty Spot, so callers that use the result at once must name an item that is
    // listed.
    static Spot Find(const std::string& name) {
        for (const auto& tab : Element<ScreenInventory>().Tabs()) {
            for (const auto& cell : tab->ItemsView()->Cells()) {
                if (cell->ItemInfo().name == name) return {tab, cell};
            }
        }
        return {};
    }
    static ShopCell::ItemState StateOf(const std::string& name) { return Find(name).cell->State(); }
    // Changes the database's own item, and does so before the shop is opened. With the default
    // price of 0 the item costs nothing.
    static void Sell(const std::string& name, Currency currency, int price = 0) {
        Inventory::Item& item = *Item(name);
        item.canBuy = true;
        item.сurrency = currency;
        item.price = price;
    }

    void Tap(const std::string& name) {
        ASSERT_TRUE(TapShopCell(hand, Find(name).tab, Find(name).cell)) << name;
        driver->Wait(0.6);
    }
    /// Sits through the advert, if there is one, and the screen that shows the item.
    void Receive(const std::string& name) {
        // Waits for both, because the item may be owned while the screen that presents it is still
        // up.
        Player(*driver, Style::Good).PlayUntil([&] { return Owns(name) && !Element<ScreenGiveItem>().IsRunning(); });
    }
    // The strip of tabs moves left by 1080 for each page, so a position of -2160 is page 2.
    // Rounding hides a small remainder of movement.
    static int Page() { return Math::RoundToInt(-Element<ScreenInventory>().tabsParent->AnchoredPosition().x / 1080); }
};

}  // namespace

TEST_F(ShopTest, EachWayToPayGivesItsState) {
    Start();
    Data().money.SetValue(100);
    Data().crystals.SetValue(2);
    const auto stateWhenSoldFor = [this](Currency currency, int price) {
        Sell("K_Hunter", currency, price);
        // Leaves the shop and enters it again, so that the cell's state is worked out anew for the
        // changed price.
        Open(TypeScreen::NONE, 0);
        Open(TypeScreen::INVENTORY_SCREEN, 0.1);
        return StateOf("K_Hunter");
    };
    // A price equal to the money held can be paid, and one more cannot. The crystals below follow
    // the same border at 2 and 3.
    EXPECT_EQ(stateWhenSoldFor(Currency::Soft, 100), CanBuy);
    EXPECT_EQ(stateWhenSoldFor(Currency::Soft, 101), NotEnoughMoney);
    EXPECT_EQ(stateWhenSoldFor(Currency::Hard, 2), CanBuyByCrystals);
    EXPECT_EQ(stateWhenSoldFor(Currency::Hard, 3), NotEnoughCrystals);
    EXPECT_EQ(stateWhenSoldFor(Currency::Reserved, 0), CanGetByReward);
    EXPECT_EQ(stateWhenSoldFor(Currency::AdsAfterShowInPresent, 0), Closed);
    EXPECT_EQ(stateWhenSoldFor(Currency::CharacterAds, 0), Closed);
    // These two kinds stay closed until the player has met the item: the one needs an entry in the
    // deferred items, the other in the reward characters.
    Data().deferredItems.SetValue({{"K_Hunter"}});
    Data().rewardCharacters.SetValue({{"K_Hunter"}});
    EXPECT_EQ(stateWhenSoldFor(Currency::AdsAfterShowInPresent, 0), CanGetByReward);
    EXPECT_EQ(stateWhenSoldFor(Currency::CharacterAds, 0), CanPlayByReward);
}

TEST_F(ShopTest, APurchaseIsPaidSelectedSavedAndListedFirst) {
    Start();
    Sell("K_Hunter", Currency::Soft, 300);
    Sell("K_Guillotine", Currency::Soft, 400);
    Data().money.SetValue(500);
    Open(TypeScreen::INVENTORY_SCREEN);
    Tap("K_Guillotine");
    EXPECT_EQ(StateOf("K_Guillotine"), Selected);
    EXPECT_EQ(StateOf("K_Default"), Opened);
    // Paying 400 of 500 leaves 100, so this knife, priced 300, must change its state while the
    // shop stays open.
    EXPECT_EQ(StateOf("K_Hunter"), NotEnoughMoney);
    // The event carries the price and then the balance before the purchase, 500.
    EXPECT_THAT(Analytics("trackSoftOutcome"), ElementsAre(HasSubstr(R"(400,500,"soft_money_place_shop")")));

    Start();
    Open(TypeScreen::INVENTORY_SCREEN);
    EXPECT_EQ(Data().money, 100);
    // After the restart the bought knife has moved up to index 1, right behind the first cell.
    EXPECT_EQ(Find("K_Guillotine").tab->ItemsView()->Cells()[1], Find("K_Guillotine").cell);

    Tap("K_Default");
    // Tapping an owned item only previews it. The selection changes with the Select button.
    EXPECT_EQ(Database::Instance().GetSelectedItemByType<Inventory::Knife>(), Item("K_Guillotine"));
    EXPECT_TRUE(hand.TapButton("Select", 1));
    EXPECT_EQ(Database::Instance().GetSelectedItemByType<Inventory::Knife>(), Item("K_Default"));
}

TEST_F(ShopTest, EverythingOnSaleCanBeHadAndIsKept) {
    Start();
    Data().money.SetValue(1'000'000);
    Data().crystals.SetValue(1'000);
    std::vector<std::string> onSale;
    for (const Inventory::Item* item : Database::Instance().Items()) {
        // Leaves out what has no place in this check: items not for sale, without a shop picture
        // or owned already, and characters won by advert, which have a test of their own.
        if (!item->canBuy || !item->shopSprite || Owns(item->name) || item->сurrency == Currency::CharacterAds)
            continue;
        onSale.push_back(item->name);
        // Some items stay closed until they are among the deferred ones, so each is added before
        // the shop opens.
        Data().deferredItems.Value().push_back({item->name});
    }
    Open(TypeScreen::INVENTORY_SCREEN);
    for (const std::string& name : onSale) {
        // Tap and Receive can fail deep inside a helper, and the trace adds the item's name to
        // such a message.
        SCOPED_TRACE(name);
        Tap(name);
        Receive(name);
    }

    Start();
    for (const std::string& name : onSale) EXPECT_TRUE(Owns(name)) << name;
}

TEST_F(ShopTest, TheBackKeyClosesAPurchaseBeforeTheShop) {
    Start();
    Sell("K_Hunter", Currency::Soft);
    Open(TypeScreen::INVENTORY_SCREEN);
    Tap("K_Hunter");
    // The first press must close only the screen that presents the item and leave the shop open
    // behind it.
    Element<ScreenInventory>().backButton->InvokeOnClickAction();
    driver->Wait(1);
    EXPECT_FALSE(Element<ScreenGiveItem>().IsRunning());
    EXPECT_EQ(Screen(), TypeScreen::INVENTORY_SCREEN);
}

TEST_F(ShopTest, AGuestWonWithAnAdvertIsServedAtOnce) {
    StartWithDays({3});
    // The cast is not checked at run time, so the named item must be a character.
    levels[2]->character = static_cast<Inventory::Character*>(Item("Kitty"));
    Data().rewardCharacters.SetValue({{"Kitty"}});
    Open(TypeScreen::INVENTORY_SCREEN);
    Tap("Kitty");
    Receive("Kitty");
    // The guest belongs to the third level but is served now, while the player is still on the
    // first.
    EXPECT_EQ(Runtime::Instance().DetachedLevelData, levels[2].get());
    EXPECT_NE(Screen(), TypeScreen::INVENTORY_SCREEN);
}

TEST_F(ShopTest, AFlickTurnsOnePageAndScrollingTurnsNone) {
    ConfigureGame(R"("is_shop_vip_panel_enabled":0)");
    Start();
    Open(TypeScreen::INVENTORY_SCREEN);
    const auto pageAfter = [this](Vec2 drag, float seconds) {
        hand.Drag(Hand::Middle, Hand::Middle + drag, seconds);
        driver->Wait(0.5);
        return Page();
    };
    // Page 0 has nothing to its left, so a flick to the right changes nothing.
    EXPECT_EQ(pageAfter({200, 0}, 0.1f), 0);
    EXPECT_EQ(pageAfter({-200, 0}, 0.1f), 1);
    EXPECT_EQ(pageAfter({0, 300}, 0.2f), 1);
    // Twice as far as the flick but ten times as slow in total, so it counts as a drag and the
    // page stays.
    EXPECT_EQ(pageAfter({-400, 0}, 1), 1);
    // Two of the four flicks lead from page 1 to page 3, and the others must stop at that last
    // page.
    for (int flick = 0; flick < 4; ++flick) pageAfter({-200, 0}, 0.1f);
    EXPECT_EQ(Page(), 3);
}

TEST_F(ShopTest, TheWheelScrollsOnlyThePageOnShow) {
    Start();
    Open(TypeScreen::INVENTORY_SCREEN);
    Element<ScreenInventory>().SelectTab(*Find("D_Sesame").tab);
    driver->Wait(0.5);
    Input::PostWheel(-100);
    driver->Wait(0.1);
    // The page on show has gone to its very end, while the page beside it has not moved.
    EXPECT_FLOAT_EQ(Find("D_Sesame").tab->scrollRect->Progress(), 1);
    EXPECT_FLOAT_EQ(Find("P_Indigo").tab->scrollRect->Progress(), 0);
}
