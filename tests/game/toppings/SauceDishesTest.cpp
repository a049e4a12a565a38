/*
 * Measures the timing of the sauce dishes that drop onto a serving. WatchUntilTheEnd steps through
 * the running phase and notes when each dish appears and lands. The single test compares those
 * times, and the end of the phase, across three kinds of serving.
 */
#include "game/toppings/ToppingsTest.h"
#include "game/toppings/dishes/Souce.h"

namespace {

class SauceDishes : public ToppingsTest {
protected:
    // A landed time of 0 means that the dish is still falling.
    struct Dish {
        Ref<Souce> souce;
        double made = 0, landed = 0;
    };

    /// Steps through the running phase, noting when each sauce dish appears and when it settles on the dish.
    std::vector<Dish> WatchUntilTheEnd(const std::string& phase) {
        std::vector<Dish> dishes;
        while (RunningPhase() == phase) {
            driver->Step();
            for (Souce* souce : Scenes::FindAll<Souce>()) {
                // Dishes are told apart by their object, so each one is noted once, at the step
                // where it is first seen.
                if (std::ranges::find(dishes, souce, [](const Dish& dish) { return dish.souce.Get(); }) == dishes.end())
                    dishes.push_back({.souce = *souce, .made = Time::Now()});
            }
            for (Dish& dish : dishes) {
                // Gaining a parent counts as landing. The reference is tested first, as the dish
                // may be gone by then.
                if (!dish.landed && dish.souce && dish.souce->Self().Parent()) dish.landed = Time::Now();
            }
        }
        return dishes;
    }
};

TEST_F(SauceDishes, EachFallsForASecondAndTheServingWaitsTwoMoreAfterTheLast) {
    struct Serving {
        const char* level;
        const char* phase;
        /// From the start of the phase, with three sauce places. The pieces of a roll take their own time.
        std::optional<double> seconds;
    };
    for (const Serving& each : {Serving{"sashimi_master", "FishSliceSurvingPhaseData", 6.7},
                                Serving{"nigiri_classic", "NigiriSurvingPhaseData", 4.85},
                                Serving{"roll_kappa_maki", "RollsSurvingPhaseData", std::nullopt}}) {
        SCOPED_TRACE(each.level);
        StartOn(each.level);
        PlayUntil(each.phase);
        const double begun = Time::Now();
        const std::vector<Dish> dishes = WatchUntilTheEnd(each.phase);
        const double ended = Time::Now();

        ASSERT_EQ(dishes.size(), 3u);
        for (size_t i = 0; i < dishes.size(); ++i) {
            EXPECT_NEAR(dishes[i].made - dishes[0].made, 0.2 * double(i), 0.02);
            EXPECT_NEAR(dishes[i].landed - dishes[i].made, 1, 0.02);
        }
        // Dishes appear at 0, 0.2 and 0.4 seconds and land a second later. The phase ends at 2.6,
        // which puts the first sashimi dish 4.1 seconds into its 6.7.
        EXPECT_NEAR(ended - dishes.back().made, 0.2 + 2, 0.02);
        if (each.seconds) EXPECT_NEAR(ended - begun, *each.seconds, 0.05);
    }
}

}  // namespace
