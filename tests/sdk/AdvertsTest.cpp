/*
 * Tests the advert cards and the analytics record with a bare engine and no game. Init writes a
 * configuration into a temporary folder and points the kit at it; hand and RunFor then let time
 * pass. The answers of the callbacks are collected in order, so a missing or doubled one shows.
 */
#include <gmock/gmock.h>

#include "drive/player/Hand.h"
#include "engine/EngineTest.h"
#include "engine/platform/Input.h"
#include "engine/platform/TemporaryFolder.h"
#include "sdk/Host.h"
#include "sdk/MoxKit.h"
#include "support/Files.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdvertsTest : public EngineTest {
protected:
    // The settings are wrapped under sdk_settings, and both files are named before init.
    void Init(const std::string& sdkSettings = "{}") {
        WriteFile(folder.Path() / "config.json", R"({"sdk_settings":)" + sdkSettings + "}");
        MoxKit::SetConfigFile(folder.Path() / "config.json");
        MoxKit::SetAnalyticsFile(folder.Path() / "analytics.jsonl");
        MoxKit::init({});
    }
    void ShowRewarded() {
        MoxKit::showRewarded("place", [this](bool rewarded) { answers.push_back(rewarded); });
    }
    std::string Recorded() const { return ReadFile(folder.Path() / "analytics.jsonl"); }

    TemporaryFolder folder;
    Hand hand{Style::Good, [this] { Step(); }};
    std::vector<bool> answers;
};

TEST_F(AdvertsTest, ARewardedCardBlocksTheGameForThreeRealSecondsAcrossASceneLoad) {
    Init();
    Scenes::Register("Other", [](Node&) {});
    // With game time stopped, the card has to count real seconds: no answer at 2.9, one at 3.1.
    Time::SetScale(0);
    ShowRewarded();
    Scenes::Load("Other");
    // While the card is up, neither the back key nor a press may reach the game below it.
    hand.Back();
    EXPECT_FALSE(Input::KeyPressed(Key::Escape));
    hand.Press();
    EXPECT_FALSE(Input::Pointer().held);
    hand.Release();

    RunFor(2.9f);
    EXPECT_THAT(answers, IsEmpty());
    RunFor(0.2f);
    EXPECT_THAT(answers, ElementsAre(true));
    hand.Back();
    EXPECT_TRUE(Input::KeyPressed(Key::Escape));
}

TEST_F(AdvertsTest, ClosingEarlyOrAskingTwiceAnswersOnceEachWithoutReward) {
    Init();
    ShowRewarded();
    ShowRewarded();
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_TRUE(hand.TapButton("AdvertSkip", 1));
    RunFor(4);
    // The second request gets no card of its own, or four seconds would have been enough to answer
    // it with true.
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(AdvertsTest, AnUnavailableInterstitialStillClosesInALaterStep) {
    Init();
    EXPECT_FALSE(MoxKit::isInterstitialAvailable("place"));
    // The callback must not run inside this call, even though there is nothing to show.
    MoxKit::showInterstitial("place", [this] { answers.push_back(true); });
    EXPECT_FALSE(MoxKit::IsCardShown());
    EXPECT_THAT(answers, IsEmpty());
    Step(5);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AdvertsTest, ACloseCallbackMayShowTheNextAdvert) {
    Init(R"({"interstitials": 1})");
    // The rewarded card is asked for from within the closing of the first, and must not be refused
    // as a second request.
    MoxKit::showInterstitial("place", [this] { ShowRewarded(); });
    EXPECT_TRUE(MoxKit::IsCardShown());
    RunFor(6);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdvertsTest, CallsAreRecordedALineEachExceptWhileConsentIsWithdrawn) {
    Init(R"({"consent": 1})");
    MoxKit::trackLevelStarted("mika", 1);
    MoxKit::revokeConsent();
    MoxKit::trackEvent("unheard");
    EXPECT_TRUE(hand.TapButton("CardAccept", 1));
    Step();
    MoxKit::trackItem("k_gold", 2, MoxKit::ItemSource::Ads, {{"source", "shop"}});
    EXPECT_TRUE(MoxKit::showCustomRateAppPopup(false));
    EXPECT_FALSE(MoxKit::showCustomRateAppPopup(false));

    // The event sent without consent is missing, and so is the second rating popup, which was
    // refused. In the trackItem line the first 2 is the amount and the second is the source.
    EXPECT_EQ(Recorded(), R"({"event":"trackLevelStarted","args":["mika",1]}
{"event":"revokeConsent","args":[]}
{"event":"trackItem","args":["k_gold",2,2,{"source":"shop"}]}
{"event":"showCustomRateAppPopup","args":[false]}
)");
}

}  // namespace
