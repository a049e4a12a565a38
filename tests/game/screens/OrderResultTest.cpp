/*
 * Tests what an order pays and what the result screen offers for it, in the variants chosen by the
 * ads_active_varnel_reward setting. StartVariant configures and starts the game, Cook hands in
 * orders with fixed results and brings up the result screen, and the tests then decline the offer,
 * take it or abort its advert. Money is compared once the next order has begun, or before and
 * after it when several orders are played in one game. The last tests follow the dial frame by
 * frame, so that no figure appears which is not on offer.
 */
#include "ScreensTest.h"
#include "engine/platform/Device.h"
#include "engine/ui/UiText.h"
#include "game/core/order/OrderMediator.h"
#include "game/progression/wallet/WidgetWallet.h"
#include "game/screens/result/ScreenOrderCompletion.h"
#include "game/screens/result/ScreenOrderCompletionDefault.h"
#include "game/screens/result/ScreenOrderCompletionVarnelGift.h"
#include "game/screens/result/WidgetBonusScale.h"

namespace {

// An order phase with a result set by the test, so that payouts can be checked without playing.
struct FixedOrder : Component, IOrder {
    bool IsAccount() const override { return counts; }
    OrderPhaseType PhaseType() const override { return OrderPhaseType::Rolling; }
    int GetResult() override { return result; }

    int result = 0;
    bool counts = true;
};

class OrderResultTest : public ScreensTest {
protected:
    void StartVariant(int variant, const std::string& moreSettings = "") {
        // The extra settings are pasted in right after the number, so they have to begin with a
        // comma. They must be in place before the game starts.
        ConfigureGame(fmt::format(R"("ads_active_varnel_reward":{}{})", variant, moreSettings));
        StartWithDays({20});
        PlayerData::Instance().tutorials.Value().isShowedMoneyDrag = true;
        PlayerData::Instance().tutorials.Value().isShowedIdleStartScreenFocus = true;
    }
    /// Cooks an order with these results; a negative one stands for its opposite in a phase that does not count.
    void Cook(const std::vector<int>& results, float plateBoost = 0) {
        for (const int result : results) {
            auto& order = Node::Create("Order").Add<FixedOrder>();
            order.result = std::abs(result);
            // Zero counts as a result, so a phase with 0 that does not count cannot be expressed.
            order.counts = result >= 0;
            OrderMediator::Add(order);
        }
        // The boost has to reach the screen before CookOrder brings it up.
        if (plateBoost > 0) Get<ScreenOrderCompletion>().BoostedByPlate(plateBoost);
        CookOrder();
    }
    template <class Screen = OrderResultScreen>
    static Screen& Shown() {
        return *Ref(Get<ScreenOrderCompletion>().Self().GetInChildren<Screen>());
    }
    void AwaitNextOrder() {
        // A failed ASSERT leaves only this helper; the calling test goes on to its next line.
        ASSERT_TRUE(driver->WaitUntil([] { return GameProbe::Screen() != "ORDER_RESULT"; }));
    }
    void TakeOnBestField() {
        Await("TakeOffer");
        // The best field lies around upright, so the tap waits until the pointer is within 3
        // degrees of it.
        ASSERT_TRUE(driver->WaitUntil([] { return std::abs(Shown<WidgetBonusScale>().currentAngle) < 3; }));
        Tap("TakeOffer");
    }
};

TEST_F(OrderResultTest, MoneyFollowsTheMeanOfAllRowsAndTheResultOnlyThoseThatCount) {
    struct Case {
        std::vector<int> results;
        float plateBoost;
        int result, money, advertMoney;
    };
    // Variant 7 lies outside the 0 to 2 used elsewhere and has to show the default screen.
    StartVariant(7);
    // Money has steps: 40 below a mean of 50, 75 from 50, 100 from 70. {49, 50} has a mean of
    // 49.5, which gives result 49 and 40 coins. {100, -20} has result 100 but is paid for the mean
    // of 60. If no row counts, as in {-80, -60}, the result is the mean of them all. The advert
    // triples the money before rounding: 75 * 1.5 * 3 = 337.5 gives 337, not 3 * 112 = 336.
    for (const Case& each : std::vector<Case>{{{49, 50}, 0, 49, 40, 120},
                                              {{50}, 1.5f, 50, 112, 337},
                                              {{70}, 0, 70, 100, 300},
                                              {{100, -20}, 0, 100, 75, 225},
                                              {{-80, -60}, 0, 70, 100, 300},
                                              {{}, 0, 0, 40, 120}}) {
        const int before = GameProbe::Money();
        Cook(each.results, each.plateBoost);
        EXPECT_EQ(OrderMediator::result, each.result);
        EXPECT_EQ(Shown<ScreenOrderCompletionDefault>().moneyRewardBoost, each.advertMoney);
        Tap("NoThanks");
        AwaitNextOrder();
        EXPECT_EQ(GameProbe::Money() - before, each.money);
        PlayUntil("START_GAME", Style::Poor);
    }
}

TEST_F(OrderResultTest, TheTipsJarGetsItsShareOnTopOfThePlayersMoney) {
    StartVariant(0);
    PlayerData::Instance().teaBankMoney.SetValue(0);
    Cook({60});
    // By now the meal is over, and the offer is declined only then.
    driver->Wait(15);
    Tap("NoThanks");
    driver->Wait(3);
    // The player gets the full 75 for a result of 60; the 22 in the jar are not taken from it.
    EXPECT_EQ(GameProbe::Money(), 75);
    EXPECT_EQ(PlayerData::Instance().teaBankMoney, 22);
}

TEST_F(OrderResultTest, AShortListOfTheMoneyTableKeepsTheOldOne) {
    // The table needs three amounts, one for each step. The two in rewards are ignored, so a
    // result of 100 still pays 100, while the three in bonusRewards are taken.
    StartVariant(0, R"(,"json_final_order_money":{"rewards":[1,2],"bonusRewards":[7,8,9]})");
    Cook({100});
    EXPECT_EQ(Shown().moneyBoost, 100);
    // Text that cannot be parsed must leave the amounts read earlier untouched.
    Shown().SetJSON("{broken");
    EXPECT_THAT(Shown().bonusRewards, testing::ElementsAre(7, 8, 9));
}

TEST_F(OrderResultTest, EmojiMoneyIsPaidWhetherItLandsBeforeOrAfterThePayout) {
    StartVariant(0);
    Cook({100});
    const Ref<OrderResultScreen> screen = Shown();
    screen->UpdateMoneyAward(6);
    Tap("TakeOffer");
    ASSERT_TRUE(driver->WaitUntil([] { return GameProbe::Money() > 0; }));
    // The six coins are tripled with the rest: 3 * (100 + 6) = 318. The balance is read as soon as
    // it leaves 0, so the sum must arrive in one go.
    EXPECT_EQ(GameProbe::Money(), 318);
    screen->UpdateMoneyAward(2);
    // After the payout a late emoji is paid directly, still at the tripled rate: 3 * 2 = 6 more.
    EXPECT_EQ(GameProbe::Money(), 324);
}

TEST_F(OrderResultTest, AnAdvertThatComesAfterTheOfferWasDeclinedDoesNotReviveIt) {
    StartVariant(1, R"(,"widgetInternetConnection":0)");
    Device::SetNetworkReachable(false);
    Cook({100});
    Tap("NoThanks");
    // The network returns only after the offer was declined, so an advert may now load but must
    // not bring the button back.
    Device::SetNetworkReachable(true);
    driver->Wait(0.8);
    EXPECT_FALSE(Hand::CanTap("TakeOffer"));
    AwaitNextOrder();
    EXPECT_EQ(GameProbe::Money(), 100);
}

TEST_F(OrderResultTest, TheGiftFieldGivesTheItemAndThePlainMoney) {
    StartVariant(2);
    Cook({60});
    Inventory::Item* gift = Database::Instance().Items().back();
    // Set after the screen is up, so that the test knows which item the gift field holds.
    Shown<ScreenOrderCompletionVarnelGift>().itemToGift = gift;
    TakeOnBestField();
    ASSERT_TRUE(driver->WaitUntil([] { return OrderMediator::gift != nullptr; }));
    EXPECT_EQ(OrderMediator::gift, gift);
    AwaitNextOrder();
    // The gift replaces the multiplied money, so a result of 60 brings its plain 75.
    EXPECT_EQ(GameProbe::Money(), 75);
}

class ResultVariantTest : public OrderResultTest, public testing::WithParamInterface<int> {};

TEST_P(ResultVariantTest, PaysTheAdvertMoneyThatItShowsWithThePlateBoostOnce) {
    const bool hasScale = GetParam() != 0;
    StartVariant(GetParam());
    // Taken while the customer eats, and once the meal is over.
    for (const float mealSeconds : {0.f, 15.f}) {
        const int before = GameProbe::Money();
        Cook({100}, 1.5f);
        // Without an item the best field of variant 2 pays money like that of variant 1.
        if (GetParam() == 2) Shown<ScreenOrderCompletionVarnelGift>().itemToGift = nullptr;
        driver->Wait(mealSeconds);
        hasScale ? TakeOnBestField() : Tap("TakeOffer");
        driver->Step();
        EXPECT_TRUE(Shows(hasScale ? "600" : "+450"));
        AwaitNextOrder();
        // The boost makes 150 of 100. The plain button triples that to 450, the best field pays
        // four times, 600. A boost applied twice would give 675 or 900.
        EXPECT_EQ(GameProbe::Money() - before, hasScale ? 600 : 450);
        PlayUntil("START_GAME", Style::Poor);
    }
    // One entry for each of the two orders, so an income reported twice fails as well.
    EXPECT_THAT(Analytics("trackSoftIncome"), testing::ElementsAre(testing::HasSubstr("level_ad_reward_complete"),
                                                                   testing::HasSubstr("level_ad_reward_complete")));
}

TEST_P(ResultVariantTest, AnAbortedAdvertPaysNothingAndTheOfferCanThenBeDeclined) {
    StartVariant(GetParam());
    Cook({100});
    Tap("TakeOffer");
    Tap("AdvertSkip");
    driver->Wait(1);
    EXPECT_TRUE(Hand::CanTap("NoThanks"));
    // Time enough for a late payout to show itself before the balance is read.
    driver->Wait(15);
    EXPECT_EQ(GameProbe::Money(), 0);
    Tap("NoThanks");
    AwaitNextOrder();
    EXPECT_EQ(GameProbe::Money(), 100);
}

INSTANTIATE_TEST_SUITE_P(Each, ResultVariantTest, testing::Values(0, 1, 2));

/// The two screens with a dial: 1 offers money on every field, 2 a gift on its best one.
class DialTest : public OrderResultTest, public testing::WithParamInterface<int> {
protected:
    /// Degrees clockwise from upright, as the pointer is drawn.
    static float DrawnAngle(const WidgetBonusScale& scale) {
        const Vec3 up = scale.pointerRT->Up();
        // With x as the first argument the angle starts at upright and grows clockwise: up = (1,
        // 0) gives 90.
        return std::atan2(up.x, up.y) * Math::RadToDeg;
    }
    /// In each frame in which the offer shows, its figure is the money of the field under the pointer, or none on the
    /// gift's field.
    static void ExpectTheOfferedFigure(const std::string& when) {
        const auto& screen = Shown<ScreenOrderCompletionVarnel>();
        const WidgetBonusScale& scale = *screen.bonusScale;
        if (!screen.adsMediator->takeOffer->Self().IsActive()) return;
        const int value = scale.GetCurrentFieldValue();
        const auto* gift = dynamic_cast<const ScreenOrderCompletionVarnelGift*>(&screen);
        // The gift field shows no figure only while there is an item to give; otherwise it offers
        // money like the others.
        const bool onGift = value == ScreenOrderCompletionVarnelGift::GiftValue && gift && gift->itemToGift;
        std::vector<std::string> figures = UiQuery::VisibleTexts();
        // The wallet may read like one.
        if (const auto wallet = std::ranges::find(figures, Get<WidgetWallet>().MoneyConutText()->Text());
            wallet != figures.end()) {
            // Only one match is removed, so if the wallet and the offer both read 400, the offer's
            // figure remains.
            figures.erase(wallet);
        }
        std::erase_if(figures, [](const std::string& text) { return text != "200" && text != "300" && text != "400"; });
        using Figures = std::vector<std::string>;
        // The whole list is compared, so a figure left over from another field fails too.
        ASSERT_EQ(figures, onGift ? Figures{} : Figures{std::to_string(100 * value)}) << when << " on x" << value;
        if (scale.Self().IsActive()) ASSERT_NEAR(DrawnAngle(scale), scale.currentAngle, 0.01) << when;
    }
    void StepAndLook(double seconds, const std::string& when) {
        for (int step = 0; step < int(seconds * 60); ++step) {
            driver->Step();
            ExpectTheOfferedFigure(when);
            // An ASSERT in the helper ends only the helper. Without this check the loop would
            // report the same fault in each remaining frame.
            if (HasFatalFailure()) return;
        }
    }
};

// Over two orders, the second with the pointer left where the first was taken, and after an aborted advert.
TEST_P(DialTest, NoFrameShowsAFigureThatIsNotOffered) {
    StartVariant(GetParam());
    for (int order = 0; order < 2; ++order) {
        const std::string when = fmt::format("order {}", order);
        Cook({100});
        if (GetParam() == 2) Shown<ScreenOrderCompletionVarnelGift>().itemToGift = Database::Instance().Items().back();
        // Looks before the first step, to catch a figure left from the order before.
        ASSERT_NO_FATAL_FAILURE(ExpectTheOfferedFigure(when + " as it shows"));
        ASSERT_NO_FATAL_FAILURE(StepAndLook(5, when));
        ASSERT_TRUE(NewHand().TapButton("TakeOffer", 1));
        // In the first order the advert is aborted, the dial is watched for two more seconds, and
        // the offer is taken again. The second order takes it at once.
        if (order == 0) {
            Tap("AdvertSkip");
            ASSERT_NO_FATAL_FAILURE(StepAndLook(2, when + " after the advert was aborted"));
            Tap("TakeOffer");
        }
        AwaitNextOrder();
        PlayUntil("START_GAME", Style::Poor);
    }
}

// Variant 0 has no dial, so it is left out here.
INSTANTIATE_TEST_SUITE_P(Each, DialTest, testing::Values(1, 2));

}  // namespace
