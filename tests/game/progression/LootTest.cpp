/*
 * Tests keys and crystals picked up in a level, the row that shows the held keys, and the loot
 * boxes those keys open. Prize rules are checked on LootGenerator alone, pick-ups by dropping
 * templates onto small colliders, and the boxes by finishing an order with three keys in hand and
 * tapping them. The keys live in the KeyCollector singleton, while money, crystals and items are
 * read from the player data. Restarting the game shows which of these were saved.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/progression/ProgressionTest.h"
#include "game/progression/keys/KeyCollector.h"
#include "game/progression/keys/KeyDisplayItem.h"
#include "game/progression/loot/LootBox.h"
#include "game/progression/loot/ScreenLootBox.h"
#include "game/progression/roadmap/LevelCrystal.h"
#include "game/progression/wallet/WidgetWallet.h"

using testing::UnorderedElementsAre;

namespace {

class LootTest : public ProgressionTest {
protected:
    /// Drops a pick-up on two colliders at once.
    void TouchTwice(const std::string& pickUp) {
        const Vec3 place{0, 40, 0};
        Instantiate(Resources::Template(pickUp), place);
        // The balls have a radius of 0.3 and sit half a unit to either side, so each comes within
        // 0.2 of the pick-up's middle and both touch it together.
        for (const float x : {-0.5f, 0.5f}) {
            Node& ball = Node::Create("Ball").SetPosition(place + Vec3{x, 0, 0});
            // Kinematic bodies are not pulled down by gravity, so the balls stay where they are
            // placed.
            ball.Add<Rigidbody>().SetKinematic(true);
            ball.Add<Collider>().SetSphere(0.3f);
            // The balls are gone well before the wait of 2 seconds ends, so a second call at the
            // same place meets only its own pair.
            Destroy(ball, 0.2f);
        }
        driver->Wait(2);
    }

    // All three rows get the same settings, and the three keys are handed over before the order
    // ends, since the loot box screen is expected right after it.
    void StartAtLootBoxes(const LootPallete& everyRow) {
        StartWithDays({4});
        KeyCollector::Instance()._lootPrizeDataFirstPlay = {{everyRow, everyRow, everyRow}};
        KeyCollector::Instance().SetCurrentKeysCount(3);
        FinishOrder("LOOTBOX_SCREEN");
        driver->Wait(1);
    }

    void TapBoxes(std::initializer_list<int> boxes) {
        for (const int box : boxes) hand.Tap(Element<ScreenLootBox>().Boxes()[box]->Self().Position().XY());
    }

    // Generates three rows but returns the values of the first, which is the one under test. The
    // order within a row is not relied on, so callers compare without it.
    static std::vector<int> FirstRow(const LootPallete& row) {
        const auto prizes = LootGenerator().GenerateLoot({{row, {300}, {300}}});
        return {prizes[0]._value, prizes[1]._value, prizes[2]._value};
    }
};

}  // namespace

TEST_F(LootTest, ARowSplitsWhatItsSpecialPrizesLeave) {
    Start();
    EXPECT_THAT(FirstRow({300}), UnorderedElementsAre(100, 100, 100));
    // Shares are round tens: a third of 250 is 83, which becomes 80 twice, and the last share
    // takes the 90 that remain.
    EXPECT_THAT(FirstRow({250}), UnorderedElementsAre(80, 80, 90));
    EXPECT_THAT(FirstRow({250, 0, 0, 100, 50}), UnorderedElementsAre(0, 100, 120));
}

TEST_F(LootTest, TheBestPrizeIsTheFirstDeferredItemThatIsNotOwned) {
    Start();
    // The first two entries must be passed over: K_Default is owned from the start, and K_Samurai,
    // not K_Hunter, is the next one that can be won.
    Data().deferredItems.SetValue({{"K_Default"}, {"Unknown"}, {"K_Samurai"}, {"K_Hunter"}});
    const LootPallete certain{300, 100, 50, 100, 50};
    const auto prizes = LootGenerator().GenerateLoot({{certain, certain, certain}});

    EXPECT_EQ(prizes[0]._name, "K_Samurai");
    EXPECT_EQ(prizes[1]._prizeType, PrizeType::Crystal);
    // Three rows of three make nine prizes. Seven of money leave one item and one crystal for the
    // whole set, although all rows have the same settings.
    EXPECT_EQ(std::ranges::count(prizes, PrizeType::Money, &LootPrize::_prizeType), 7);
}

TEST_F(LootTest, APickUpCountsOnceHoweverManyCollidersTouchIt) {
    StartWithDays({2});
    levels[0]->withKey = true;
    // Starting from 10, the wallet must read 11. A crystal counted once for each ball would make
    // it 12.
    Data().crystals.SetValue(10);
    TouchTwice("Pickups/Key");
    TouchTwice("Pickups/Crystal");

    EXPECT_EQ(KeyCollector::Instance().CurrentKeysCount(), 1);
    EXPECT_EQ(LevelCrystal::crystalsCollectedOnLevel, 1);
    EXPECT_EQ(Element<WidgetWallet>().crystalsCountText->Text(), "11");
}

TEST_F(LootTest, PickUpsThatFloatTogetherLeaveEachOtherBe) {
    StartWithDays({2});
    levels[0]->withKey = true;
    // Both pick-ups are put on the same spot with no ball near, so they can touch only each other.
    for (const char* pickUp : {"Pickups/Key", "Pickups/Crystal"}) Instantiate(Resources::Template(pickUp), {0, 40, 0});
    driver->Wait(1);
    EXPECT_EQ(KeyCollector::Instance().CurrentKeysCount(), 0);
    EXPECT_EQ(LevelCrystal::crystalsCollectedOnLevel, 0);
}

TEST_F(LootTest, CrystalsAppearInAWalletThatStaysUpIntoLevelSixteen) {
    StartWithDays({20});
    // Serving the order below raises the level from 15 to 16. The wallet is already up by then and
    // must add its crystals without being shown again.
    Data().level.SetValue(15);
    WidgetWallet& wallet = Element<WidgetWallet>();
    wallet.Show(true);
    EXPECT_FALSE(wallet.crystalsCountText->IsRunning());
    ServeOrder();
    driver->Wait(0.1);
    EXPECT_TRUE(wallet.crystalsCountText->IsRunning());
}

TEST_F(LootTest, KeysDoNotCountWithTheSystemOff) {
    // Set before the game starts. The steps after it are those of a key that counts, so only this
    // setting can keep the count at zero.
    ConfigureGame(R"("active_lootbox_system":0)");
    StartWithDays({2});
    levels[0]->withKey = true;
    TouchTwice("Pickups/Key");
    EXPECT_EQ(KeyCollector::Instance().CurrentKeysCount(), 0);
}

TEST_F(LootTest, TheRowShowsHeldKeysFromItsLevelOnAndHoldsNoMoreThanThree) {
    Start();
    struct KeyScreen : Component, KeyDisplayer {};
    auto& screen = UIScreens::Instance().Self().AddChild("Screen").Add<KeyScreen>();
    screen.SetKeysTargetTransform(RectTransform::Of(screen));
    KeyCollector& keys = KeyCollector::Instance();
    keys.ActivateKeyStashOn(screen);
    // On the first level the key is counted but no row is shown for it.
    keys.CollectKey();
    EXPECT_FALSE(screen.WidgetKeyProgress());

    Data().level.SetValue(5);
    keys.ActivateKeyStashOn(screen);
    keys.CollectKey();
    // Two keys are held by now, one of them from the first level, so the next free slot is the
    // third, at index 2.
    EXPECT_EQ(screen.WidgetKeyProgress()->NextToOpenKey()->Self().SiblingIndex(), 2);
    keys.CollectKey();
    // This is the fourth key collected, and the count must stop at three.
    keys.CollectKey();
    EXPECT_EQ(keys.CurrentKeysCount(), 3);
    EXPECT_TRUE(screen.WidgetKeyProgress()->IsAllKeysOpenned());
}

TEST_F(LootTest, PrizesAreKeptByAQuitStraightAfterTheTap) {
    Save("DeferredItems", SavedText(R"([{"name":"K_Default"},{"name":"K_Samurai"}])"));
    StartAtLootBoxes({300, 100, 0, 100, 0});
    const int money = Data().money;
    // Box 8 is tapped twice but may cost one key only, so the three keys still reach boxes 2 and
    // 5. The item, the crystal and the 300 money make up one row: prizes follow the order of
    // opening, not the place of the box.
    TapBoxes({8, 8, 2, 5});
    // Restarts with no wait after the last tap, so the prizes must be saved on the tap and not
    // when their animation ends.
    Start();

    EXPECT_TRUE(Owns("K_Samurai"));
    EXPECT_EQ(Data().crystals, 1);
    EXPECT_EQ(Data().money, money + 300);
    EXPECT_EQ(Data().deferredItems.Value().size(), 1u);
    EXPECT_EQ(KeyCollector::Instance().CurrentKeysCount(), 0);
}

TEST_F(LootTest, ThreeKeysOpenThreeBoxesAndDecliningMoreGoesOn) {
    StartAtLootBoxes({300});
    const int money = Data().money;
    // The fourth tap comes with no key left and must open nothing: three boxes at 100 give the 300
    // expected.
    TapBoxes({0, 1, 2, 3});
    EXPECT_EQ(Data().money, money + 300);
    EXPECT_TRUE(hand.TapButton("NoThanks", 5));
    driver->WaitForScreen("START_GAME", 1);
}

TEST_F(LootTest, TwoAdvertsOpenEveryBox) {
    StartAtLootBoxes({300});
    PlayUntil("START_GAME");
    EXPECT_TRUE(Element<ScreenLootBox>().IsAllBoxesOpened());
    // Three of the nine boxes open with the keys in hand, and the six others take two adverts,
    // three boxes for each.
    EXPECT_EQ(Analytics("showRewarded").size(), 2u);
}
