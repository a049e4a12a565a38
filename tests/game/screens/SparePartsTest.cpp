// The parts that no shipped screen uses yet.
#include "ScreensTest.h"
#include "content/screens/OfferWidget.h"
#include "game/screens/billboards/AnzuPlace.h"
#include "game/screens/hud/ScreenBonusGameplay.h"
#include "game/screens/rating/StarDisplay.h"
#include "game/screens/rating/WidgetRateUs.h"
#include "game/screens/result/ScreenOrderCompletion.h"
#include "game/screens/services/PromoCanvas.h"
#include "game/screens/start/RewardButton.h"

namespace {

class SparePartsTest : public ScreensTest {
protected:
    // Builds a second row of five stars inside the popup. The row is inactive while it is wired,
    // so it comes to life with its popup, rate button and stars already set.
    static void AddStarRow(WidgetRateUs& popup) {
        Node& root = Ui::Group(popup, "Row");
        root.SetActive(false);
        auto& row = root.Add<StarSwitcherDisplay>();
        row.widgetRateUs = popup;
        row._rateButton = Ui::Button(root, "RowRate", Ui::At({0, -800}, {400, 140}), Tone::Green, "Go");
        for (int i = 0; i < 5; ++i) {
            // Centres the row on x 0: the five stars stand at -300, -150, 0, 150 and 300.
            const Ui::Place place = Ui::At({150.0 * (i - 2), 700}, 140);
            UiButton& star = Ui::Button(root, fmt::format("RowStar{}", i + 1), place, Tone::Gold, "");
            row._starButtons.push_back(star.Self().Add<StarDisplay>());
        }
        root.SetActive(true);
    }
};

// The same button serves two offers in turn. Its advert is on record right after the tap, with no
// wait between, and five seconds later the button can no longer be reached.
TEST_F(SparePartsTest, TheRewardButtonTakesAnOfferAtOnceAndComesBackWithTheNext) {
    Start();
    Node& root = Instantiate(Prefab<>("Screens/RewardButton"), UIScreens::Instance());
    auto& offer = root.Add<AdsMediator>();
    offer.takeOffer = root.GetInChildren<RewardButton>();
    for (const size_t shown : {1, 2}) {
        offer.ShowOffer("test_place");
        driver->Wait(2);
        EXPECT_NEAR(offer.takeOffer->Self().LocalScale().x, 1, 0.1);
        Tap("TakeOffer");
        EXPECT_EQ(Analytics("showRewarded").size(), shown);
        driver->Wait(5);
        EXPECT_FALSE(Hand::CanTap("TakeOffer"));
    }
}

TEST_F(SparePartsTest, TheSecondStarRowOpensTheStoreFromItsThirdStar) {
    Start();
    WidgetRateUs& popup = Get<WidgetRateUs>();
    AddStarRow(popup);
    // Two stars need the rate button and open nothing, while the third star acts on its own. The
    // case that opens nothing must go first, because the log is searched as a whole and the other
    // case writes the store line into it.
    for (const auto& [taps, opens] : {std::pair{std::vector{"RowStar2", "RowRate"}, false}, {{"RowStar3"}, true}}) {
        popup.Show(false);
        driver->Wait(1);
        for (const char* button : taps) Tap(button);
        driver->Wait(1);
        EXPECT_FALSE(popup.IsRunning());
        EXPECT_EQ(LogText().find("store page") != std::string::npos, opens);
    }
}

TEST_F(SparePartsTest, TheBonusIntroEndsWithTheTitleBackInTheHeader) {
    Start();
    UIScreens::Instance().GoToScreen(TypeScreen::BONUS_GAME_HUD);
    ScreenBonusGameplay& display = Get<ScreenBonusGameplay>();
    // Read before the intro starts, because the intro may move the title and must bring it back to
    // exactly this position.
    const Vec2 rest = display.bonusLevelText->AnchoredPosition();
    display.StartTask(display.Intro());
    driver->Wait(0.6);
    EXPECT_GT(display.strip->Self().LocalScale().y, 0.9f);
    driver->Wait(2);
    EXPECT_EQ(display.strip->Self().LocalScale().y, 0);
    EXPECT_EQ(display.bonusLevelText->AnchoredPosition(), rest);
}

TEST_F(SparePartsTest, PromotionPlacesStayHiddenHoweverManyThereAre) {
    Start();
    for (int count = 0; count <= 2; ++count) {
        // One surface is there in every round, joined by 0, 1 and then 2 promotions, so hiding is
        // checked with no promotion at all as well as with several.
        std::vector<Ref<Component>> places{Node::Create("Surface").Add<AnzuPlace>()};
        for (int i = 0; i < count; ++i) places.push_back(Node::Create("Promo").Add<PromoCanvas>());
        Get<ScreenOrderCompletion>().ActivatePromo();
        for (const Ref<Component>& place : places) EXPECT_FALSE(place->Self().ActiveSelf());
    }
}

}  // namespace
