/*
 * Plays adverts, popups, focus changes and billboards on the real screens and checks what the
 * player is left with. ShowOffer builds an offer whose outcomes land in results, so a test
 * compares the whole sequence of them. Time passes through the driver or a tapping hand, and the
 * analytics lines and the log show what was asked of the services.
 */
#include "ScreensTest.h"
#include "content/screens/OfferWidget.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/ui/UiButton.h"
#include "game/core/controls/PopupMessage.h"
#include "game/screens/billboards/ADSPlacement.h"
#include "game/screens/billboards/BanerController.h"
#include "game/screens/rating/WidgetRateUs.h"
#include "sdk/MoxKit.h"

namespace {

using testing::ElementsAre;
using enum AdsMediator::ResultMediator;

class ServicesTest : public ScreensTest {
protected:
    // The callback is attached after the offer is shown, so an outcome delivered inside that call
    // would not be recorded.
    AdsMediator& ShowOffer() {
        AdsMediator& offer = Ui::Offer(UIScreens::Instance(), "Offer", Ui::Sized(600, 180), "Take");
        offer.ShowOffer("test_place");
        offer.callbackResult = [this](AdsMediator::ResultMediator result) { results.push_back(result); };
        return offer;
    }
    bool IsPopupShown() { return Get<PopupMessage>().IsRunning(); }

    std::vector<AdsMediator::ResultMediator> results;
};

// Two takes come with no step between them and the third after the advert has ended; one result
// and one showRewarded line prove that the extra takes do nothing.
TEST_F(ServicesTest, ATakeBeforeThePollPlaysTheAdvertOnceAndLeavesTouchesFree) {
    Start();
    AdsMediator& offer = ShowOffer();
    offer.TakeOffer();
    offer.TakeOffer();
    driver->Wait(5);
    offer.TakeOffer();
    EXPECT_THAT(results, ElementsAre(AdsDone));
    EXPECT_EQ(Analytics("showRewarded").size(), 1u);
    EXPECT_TRUE(UIScreens::Instance().IsInteractable());
}

TEST_F(ServicesTest, TouchesComeBackWhenTheOfferIsDestroyedDuringItsAdvert) {
    Start();
    AdsMediator& offer = ShowOffer();
    offer.TakeOffer();
    Destroy(offer);
    // Five seconds outlast the advert, so a touch lock left behind by the destroyed offer would
    // still show here.
    driver->Wait(5);
    EXPECT_TRUE(UIScreens::Instance().IsInteractable());
}

TEST_F(ServicesTest, TheDeclineButtonComesAfterThreeRealSeconds) {
    Start();
    // Game time stands still, so the button can appear only if its delay counts real time: absent
    // at 2.9 seconds, there by 3.3.
    Time::SetScale(0);
    ShowOffer();
    driver->Wait(2.9);
    EXPECT_FALSE(Shows("No, thanks"));
    driver->Wait(0.4);
    NewHand().TapButton("NoThanks");
    EXPECT_THAT(results, ElementsAre(NoThanks));
}

TEST_F(ServicesTest, TheStandInAdvertCanBeClosedEarlyOrWatched) {
    Start();
    Instantiate(Prefab<>("Screens/StandInAdvert"));
    ShowOffer();
    Tap("TakeOffer");
    Tap("Close");
    Tap("TakeOffer");
    driver->Wait(8);
    EXPECT_THAT(results, ElementsAre(AdsAbort, AdsDone));
}

TEST_F(ServicesTest, TheNoInternetPopupHoldsTheGameUntilTheNetworkIsBack) {
    Start();
    Device::SetNetworkReachable(false);
    driver->Wait(11);
    const Node& ok = Get<PopupMessage>().buttonOk->Self();
    EXPECT_TRUE(NewHand().TapNode(ok));
    // The freeze of the popup must outlive a loss and return of focus, which may not set the scale
    // back to 1 while the network is away.
    Application::SetFocused(false);
    Application::SetFocused(true);
    driver->Wait(3);
    EXPECT_TRUE(IsPopupShown());
    EXPECT_EQ(Time::Scale(), 0);

    Device::SetNetworkReachable(true);
    NewHand().TapNode(ok);
    EXPECT_FALSE(IsPopupShown());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ServicesTest, RegainingFocusUndoesOnlyTheFreezeThatLosingItMade) {
    Start();
    // From 1 the freeze is lifted again; from 0 the game was already held, and regaining focus
    // must not set it going.
    for (const float scale : {1.f, 0.f}) {
        Time::SetScale(scale);
        Application::SetFocused(false);
        driver->Wait(2);
        EXPECT_EQ(Time::Scale(), 0);
        Application::SetFocused(true);
        driver->Step();
        EXPECT_EQ(Time::Scale(), scale);
    }
}

TEST_F(ServicesTest, TheShopOpensOnlyOnceItsInterstitialHasClosed) {
    Configure(R"({"sdk_settings":{"interstitials":1}})");
    Start();
    Tap("Shop");
    driver->Wait(1);
    EXPECT_EQ(GameProbe::Screen(), "START_GAME");
    driver->WaitForScreen("INVENTORY_SCREEN", 5);
}

TEST_F(ServicesTest, CrossPromotionWaitsForTheRatePopupAndGoesWithTheResult) {
    ConfigureGame(R"("moxPromoEnabled":1,"moxPromoIdleTimeSecond":1,"disableAutoBanner":1)");
    StartWithDays({5});
    PlayerData::Instance().tutorials.Value().isShowedMoneyDrag = true;
    for (const size_t shown : {0, 1}) {
        CookOrder();
        Tap("NoThanks");
        PlayUntil("START_GAME", Style::Poor);
        // Both counts are 0 in the first round and 1 in the second, when a promotion has been
        // shown and hidden again before the start screen returns.
        EXPECT_EQ(Analytics("showCrossPromo").size(), shown);
        EXPECT_EQ(Analytics("hideCrossPromo").size(), shown);
        MoxKit::showCustomRateAppPopup(true);
    }
}

TEST_F(ServicesTest, ALongTrackGetsAThirdBillboardAndSurfacesFollowTheirSwitch) {
    ConfigureGame(R"("use_adinmo":1)");
    StartWithDays({3});
    PlayerData::Instance().level.SetValue(2);
    BanerController& billboards = *Scenes::Find<BanerController>();
    for (const int cells : {4, 5}) {
        billboards.HideBaner();
        // A cell is 100 units long, so 4 cells end at z 600 and 5 at 700; only the longer track
        // gets _banerFish.
        billboards.ShowBaner({0, 0, 200}, {0, 0, 200 + 100.0 * cells}, Environment::Instance());
        EXPECT_FLOAT_EQ(billboards._baner->Position().z, 331);
        EXPECT_EQ(bool(billboards._banerFish), cells == 5);
    }
    ADSPlacement& surface = *Ref(billboards._baner->GetInChildren<ADSPlacement>());
    for (const bool drawn : {true, false, true}) {
        surface.meshRenderer->SetEnabled(drawn);
        driver->Step();
        EXPECT_EQ(surface.meshRenderers.front()->Enabled(), drawn);
    }
}

TEST_F(ServicesTest, OnlyAHighRatingOpensTheStoreAndThePopupCanBeShownAgain) {
    Start();
    for (const char* star : {"Star4", "Star3"}) {
        EXPECT_FALSE(Shows("Enjoying Itamae?"));
        Get<WidgetRateUs>().Show(false);
        driver->Wait(2);
        EXPECT_TRUE(Shows("Enjoying Itamae?"));
        Tap(star);
        Tap("Rate");
        driver->Wait(3);
        const std::string log = LogText();
        EXPECT_NE(log.find("store page"), log.npos);
        // The log still holds the line of the Star4 round, so a single match after Star3 shows
        // that three stars added none. Two failed searches would also be equal, hence the check
        // above.
        EXPECT_EQ(log.find("store page"), log.rfind("store page"));
    }
    EXPECT_FALSE(Get<WidgetRateUs>().IsRunning());
}

}  // namespace
