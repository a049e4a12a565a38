/*
 * Whole shipped fish levels are played by a simulated player and judged by the result of their
 * first order. Cook starts the level named by the test parameter, plays it in the given style and
 * hands back the score. Other tests feed faulty course files to the readers, and take a key on one
 * sashimi and one nigiri level.
 */
#include "FishTest.h"
#include "content/fish/nigiri/NigiriCourse.h"
#include "content/fish/sashimi/SashimiCourse.h"
#include "content/rolling/tracks/Tracks.h"
#include "drive/player/Player.h"
#include "game/core/data/DataReader.h"
#include "game/core/level/LevelData.h"
#include "game/core/order/GameStash.h"
#include "game/core/order/OrderMediator.h"
#include "game/progression/keys/KeyCollector.h"

namespace {

class FishCourses : public FishTest, public testing::WithParamInterface<const char*> {
protected:
    // Random play also starts with the M_Cleaning item granted. The dish check does not end the
    // test, so the score is still returned after it fails.
    int Cook(Style style) {
        StartLevel(GetParam(), style == Style::Random);
        Player(*driver, style).Cook();
        EXPECT_TRUE(GameStash::FinishDish);
        return OrderMediator::orders.at(0).GetResult();
    }
};

TEST_P(FishCourses, GoodPlayScoresHigh) {
    EXPECT_GE(Cook(Style::Good), 85);
}

TEST_P(FishCourses, PoorPlayScoresLow) {
    EXPECT_LT(Cook(Style::Poor), 50);
}

TEST_P(FishCourses, RandomPlayGetsOn) {
    Cook(Style::Random);
}

// Twelve levels by three tests make 36 runs. The level name doubles as the test's suffix, so it
// has to stay unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, FishCourses,
                         testing::Values("sashimi_first_cut", "sashimi_salmon_waves", "sashimi_tuna_steps",
                                         "sashimi_bream_reef", "sashimi_trio", "sashimi_rough_sea", "sashimi_master",
                                         "nigiri_classic", "nigiri_black_rice", "nigiri_rainbow", "nigiri_mint_stripe",
                                         "nigiri_golden_straw"),
                         [](const auto& info) { return info.param; });

/// A course file is registered when the game starts, and its levels are read after it: a fault found only when one of
/// them was laid out left the game standing on the screen before.
TEST_F(FishTest, ACourseFileIsReadWholeWhenItIsRegistered) {
    Start();
    using Reader = std::function<std::function<void(Node&)>(const DataReader&)>;
    const std::tuple<Reader, std::string, std::string> faulty[] = {
        {ReadNigiriCourse, R"({"beds": [{"length": 5}]})", "beds[0].gap: is missing"},
        {ReadSashimiCourse, R"({"slabs": []})", "keyHeight: is missing"},
        {ReadSashimiCourse,
         R"({"keyHeight": 1, "slabs": [{"fish": "Salmon", "height": 2, "length": 5, "line": [3, 1]}]})",
         "slabs[0]: its line needs two heights or more, all inside it"},
        {ReadTrack, R"({"finish": 6, "course": [{"gap": 9, "sheet": "Rice"}]})", "course[0].length: is missing"},
    };
    for (const auto& [read, text, error] : faulty) {
        // The function that the reader returns is dropped uncalled, so the error has to come from
        // reading alone. Its text starts with the name given to Parse, as in "course: beds[0].gap:
        // is missing".
        EXPECT_THAT([&] { read(DataReader::Parse(text, "course")); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("course: " + error)))
            << text;
    }
}

class FishKeys : public FishTest {};

TEST_F(FishKeys, GoodPlayTakesTheKeyOfEitherCourse) {
    for (const char* level : {"sashimi_first_cut", "nigiri_classic"}) {
        StartLevel(level);
        Runtime::Instance().CurrentLevelData()->withKey = true;
        // The level is loaded again so that it is built with the flag set.
        Runtime::Instance().LoadLevel();
        Player(*driver, Style::Good).Cook();
        EXPECT_EQ(KeyCollector::Instance().CurrentKeysCount(), 1) << level;
    }
}

}  // namespace
