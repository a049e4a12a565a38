/*
 * Tests the phases in which shakers, sauce jars and spice are used over the finished dish. Stock
 * fixes the choice in the box before the phase is reached, Use works one shaker or jar by hand,
 * and a simulated player handles the rest of the order. The tests then read the rating bar, count
 * pieces on the dish and follow them as the customer carries it away. Ownership is checked
 * separately from the look of the dish, since a topping can be used without being won.
 */
#include <set>

#include "game/customers/reactions/DishMainEffect.h"
#include "game/toppings/ToppingsTest.h"
#include "game/toppings/dispensing/DispenserMover.h"
#include "game/toppings/pour/WidgetDecoratingRate.h"
#include "game/toppings/sauce/SauceJarDecorator.h"
#include "game/toppings/sauce/SaucePhaseData.h"
#include "game/toppings/shakers/DecorationPhaseData.h"
#include "game/toppings/spice/Flavoring.h"
#include "game/toppings/stream/Sauce.h"

namespace {

class Pouring : public ToppingsTest {
protected:
    static WidgetDecoratingRate& Rate() { return *UIScreens::Instance().GetElement<WidgetDecoratingRate>(); }
    // Requires a topping phase to be the current one, so it can be used only after playing up to
    // such a phase.
    static ToppingPhase& Phase() { return GameCycle::Instance().currentPhaseTransform->Require<ToppingPhase>(); }

    /// Fixes what the box of the level's last phase holds.
    static void Stock(std::initializer_list<const char*> common, const char* reward) {
        // The cast throws if the last phase of the level is not a topping phase. Common toppings
        // are added to those already listed, while the reward is replaced.
        auto& data = dynamic_cast<ToppingPhaseData&>(*Runtime::Instance().CurrentLevelData()->levelStages.back());
        for (const char* name : common) data.commonDecorators.push_back(static_cast<Inventory::Topping*>(Item(name)));
        data.rewardDecorator = static_cast<Inventory::Topping*>(Item(reward));
    }

    /// Takes one of the common shakers or jars, and wiggles it over the middle of the dish.
    void Use(int slot, float seconds) {
        // The waits give the box time to settle before the tap, the chosen shaker time to arrive
        // before the press, and the last pieces time to fall after the release.
        Hand hand = NewHand();
        hand.Wait(1);
        hand.Tap(Hand::Aim(Phase().decorationsBox->decorators.at(slot)->Self().Position()));
        hand.Wait(0.6f);
        hand.Press();
        // The cosine swings the hand to and fro about its starting point: at 500 degrees a second,
        // one full swing takes 0.72 seconds.
        for (float time = 0; time < seconds; time += Time::StepSeconds) hand.MoveBy({12 * Math::CosDeg(time * 500), 0});
        hand.Release();
        hand.Wait(1.5f);
    }

    /// Where each node named so lies on the served dish, in the dish's own space.
    static std::vector<Vec3> OnDish(std::string_view prefix) {
        // Places are taken in the space of the dish, so moving the dish leaves them unchanged. The
        // walk visits a parent before its children, and two calls give the same order while the
        // tree stays the same.
        std::vector<Vec3> places;
        const Node& dish = *GameStash::FinishDish;
        std::function<void(const Node&)> visit = [&](const Node& node) {
            if (node.name.starts_with(prefix)) places.push_back(dish.InverseTransformPoint(node.Position()));
            for (const Node* child : node.Children()) visit(*child);
        };
        visit(dish);
        return places;
    }

    /// Serves the dish, lets the customer carry it off, and answers how far anything named so strayed on it.
    float StrayWhileCarried(std::string_view prefix) {
        constexpr float CarriedAway = 10;
        PlayUntil("ORDER_RESULT", Style::Poor);
        const std::vector<Vec3> served = OnDish(prefix);
        const Vec3 counter = GameStash::FinishDish->Position();
        // The first set of places is taken at the counter and the second once the dish is more
        // than 10 units away from it.
        Player(*driver, Style::Poor).PlayUntil([&] {
            return Vec3::Distance(GameStash::FinishDish->Position(), counter) > CarriedAway;
        });
        const std::vector<Vec3> carried = OnDish(prefix);
        EXPECT_EQ(carried.size(), served.size());
        float most = 0;
        // Pairs the places by index. The shorter length bounds the loop, so a lost piece fails the
        // check above without reading past the end.
        for (size_t i = 0; i < std::min(served.size(), carried.size()); ++i)
            most = Math::Max(most, float(Vec3::Distance(served[i], carried[i])));
        return most;
    }
};

TEST_F(Pouring, TheBarReachesItsLevelsInOrder) {
    Start();
    EXPECT_EQ(Rate().Result(), 100) << "an order with no bar is not marked down";

    struct Case {
        float green, blue;
        int level, result;
    };
    // Green 0.3 stays at level 0, 0.6 gives level 1 and 60 points, 0.66 gives level 2, and two
    // thirds gives level 3. The last two both score 100.
    for (const Case& each : {Case{0.3f, 1, 0, 0}, {0.6f, 1, 1, 60}, {0.66f, 0.7f, 2, 100}, {2.f / 3, 1, 3, 100}}) {
        Rate().Show(true);
        Rate().DecorateProgressBar()->SetGreenFill(each.green, false);
        Rate().DecorateProgressBar()->SetBlueFill(each.blue, false);
        driver->Wait(3);
        EXPECT_EQ(Rate().DecorateProgressBar()->level, each.level) << each.green;
        EXPECT_EQ(Rate().Result(), each.result) << each.green;
    }
}

TEST_F(Pouring, PhasesSkipWithoutTheirMechanic) {
    ConfigureGame(R"("json_levels":{"days":[{"levels":[{"path":"roll_garnished"}]}]})");
    // Starts without StartOn, which would grant the mechanics that this test needs to be absent.
    Start();
    const LevelReport report = Play(1).front();
    for (const auto& row : report.rows) EXPECT_NE(row.phase, "Sprinkling");
}

TEST_F(Pouring, AShakerThrowsTenBurstsThatStayOnTheDish) {
    StartOn("roll_garnished");
    Stock({"D_Sesame", "D_Coins"}, "D_Ice");
    PlayUntil("DecorationPhaseData");
    // Ten shakes of about 0.9 seconds fill the 9 seconds. The 100 pieces counted below are ten for
    // each burst.
    Use(0, 9);
    driver->Wait(3);

    EXPECT_EQ(Phase().decorationsBox->decorators[0]->fuel, 0);
    EXPECT_EQ(CountNamed(*GameStash::FinishDish, "D_Sesame"), 100);
    EXPECT_EQ(Rate().DecorateProgressBar()->level, 2) << "the third smile needs the advert";
    EXPECT_FALSE(GameStash::DishMainEffectPrefab);

    EXPECT_LT(StrayWhileCarried("D_Sesame"), 0.01);
    EXPECT_GT(CountNamed(*GameStash::FinishDish, "D_Sesame"), 90);
    EXPECT_TRUE(Runtime::Instance()._foodDestroyForNextStep.empty());
}

TEST_F(Pouring, AHeldShakerShakesOnceInAlmostASecond) {
    StartOn("roll_garnished");
    Stock({"D_Sesame"}, "D_Ice");
    PlayUntil("DecorationPhaseData");
    const Dispenser& shaker = *Phase().decorationsBox->decorators.at(0);
    Hand hand = NewHand();
    hand.Wait(1);
    hand.Tap(Hand::Aim(shaker.Self().Position()));
    hand.Wait(0.6f);

    std::vector<double> bursts;
    hand.Press();
    // Gives up after ten seconds of steps, so a shaker that does not work fails the count below
    // instead of hanging the test.
    for (int fuel = shaker.fuel, steps = 0; bursts.size() < 5 && steps < 10 * Time::StepsPerSecond; ++steps) {
        hand.MoveBy({12 * Math::CosDeg(steps * 8.f), 0});
        // The exchange returns the fuel of the last step and remembers the present one. If it
        // falls from 5 to 4, then 5 is compared with 4 and the time is noted.
        if (std::exchange(fuel, shaker.fuel) != shaker.fuel) bursts.push_back(Time::Now());
    }
    hand.Release();
    ASSERT_EQ(bursts.size(), 5u);
    // Down, up and a pause.
    for (size_t i = 1; i < bursts.size(); ++i) EXPECT_NEAR(bursts[i] - bursts[i - 1], 0.3 + 0.5 + 0.1, 0.05);
}

TEST_F(Pouring, TheRewardShakerWinsTheDishAndIsSavedAtOnce) {
    StartOn("roll_garnished");
    Stock({"D_Coins"}, "D_Ice");
    PlayUntil("DecorationPhaseData");
    Player(*driver, Style::Good).PlayUntil([] { return Rate().DecorateProgressBar()->level == 3; });
    NewHand().Tap();
    Use(0, 1);
    EXPECT_EQ(GameStash::PersonFinishEmotion, EmotionType::Ice) << "a common shaker used later does not replace it";

    // After a restart only the reward is owned: using a common shaker does not give it to the
    // player.
    Start();
    EXPECT_TRUE(Owns("D_Ice"));
    EXPECT_FALSE(Owns("D_Coins"));
    EXPECT_NE(Analytics("trackItem").back().find("decorations_box"), std::string::npos);
}

TEST_F(Pouring, TheLastRewardSauceIsOnlyLent) {
    StartOn("roll_drizzled");
    for (const Inventory::Sauce* sauce : Database::Instance().GetItemsByType<Inventory::Sauce>()) {
        // Leaves a single sauce that is not owned, so it has to be the reward. The customer reacts
        // to it, yet it does not become the player's.
        if (sauce->name != "S_Lava") Database::Instance().Grant(sauce);
    }
    PlayUntil("ORDER_RESULT");
    EXPECT_EQ(GameStash::PersonFinishEmotion, EmotionType::Volcano);
    EXPECT_EQ(Rate().Result(), 100);
    EXPECT_FALSE(Owns("S_Lava"));
}

TEST_F(Pouring, SauceLaysTrailsOnTheDishUntilTheJarIsEmpty) {
    StartOn("roll_drizzled");
    PlayUntil("SaucePhaseData");
    auto& jar = dynamic_cast<SauceJarDecorator&>(*Phase().decorationsBox->decorators[0]);
    // So little sauce is left that the jar runs dry within the five seconds of pouring.
    jar.currentAmount = 2;
    Use(0, 5);

    EXPECT_FALSE(jar.flowEmiter->isActive);
    EXPECT_EQ(Rate().Result(), 60);
    size_t points = 0;
    // Sums over all the trails, as the sauce may lie on the dish in more than one.
    for (const Sauce* trail : GameStash::FinishDish->GetAllInChildren<Sauce>()) points += trail->particles.size();
    EXPECT_GT(points, 50u);
    EXPECT_LT(StrayWhileCarried("Sauce "), 0.01);
}

TEST_F(Pouring, SpiceVisitsEveryPieceAndThenLeavesTheView) {
    StartOn("roll_garnished");
    PlayUntil("SprinklingPhaseData");
    // Found while the spice phase is running and kept, so that it can still be asked about once
    // that phase is over.
    const Ref<Flavoring> flavoring = Scenes::Find<Flavoring>();
    PlayUntil("DecorationPhaseData");
    EXPECT_EQ(CountNamed(*GameStash::FinishDish, "GoldLeaf"), 12 * std::ssize(GameStash::RollsOnPlate));
    EXPECT_FALSE(flavoring->Self().IsActive());
}

TEST_F(Pouring, SpiceSkipsWhenThePiecesAreGone) {
    StartOn("roll_garnished");
    PlayUntil("RollsSurvingPhaseData");
    driver->Wait(1);
    // A single empty reference stands in place of the pieces. No hand plays from here on, so the
    // spice phase has to pass by itself.
    GameStash::RollsOnPlate = {Ref<Node>()};
    EXPECT_TRUE(driver->WaitUntil([] { return RunningPhase() == "DecorationPhaseData"; }));
}

TEST_F(Pouring, EveryToppingCanBeHadAndPlaysAnEffectOfItsOwn) {
    Start();
    std::set<EmotionType> emotions;
    for (const Inventory::Item* item : Database::Instance().Items()) {
        const auto* topping = dynamic_cast<const Inventory::Topping*>(item);
        if (!topping) continue;
        SCOPED_TRACE(item->name);
        const auto& dispenser = topping->decoratorPrefabSoft.Require<Dispenser>();
        // A topping without a main effect is a plain one and must not be a reward; the checks
        // below are for the others.
        if (!dispenser.DishMainEFfect()) {
            EXPECT_FALSE(topping->isRewardDecorator);
            continue;
        }

        EXPECT_FALSE(item->isStarter);

        EXPECT_TRUE(item->canBuy) << "any of them may be the last reward, which only the shop gives";
        EXPECT_TRUE(dispenser.DishMainEFfect()->HasPartsFor(dispenser.customEmotion));
        // Inserting an emotion that is already there answers false, so two toppings sharing one
        // effect fail here.
        EXPECT_TRUE(emotions.insert(dispenser.customEmotion).second);
    }
    // Keeps the test from passing on an empty loop, or on one that skipped nearly everything.
    EXPECT_GE(emotions.size(), 30u);
}

}  // namespace
