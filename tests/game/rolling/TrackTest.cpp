/*
 * Tests tracks from both ends: what the reader accepts, and how the accepted tracks play. The
 * shipped track files are each rolled by a good player, courses written in the test probe the
 * rules for saws and finishes, and the last test compares each shipped rolling order with the
 * sheets on its track. Playing goes through RollingTest, which puts a track into an order of its
 * own and starts it.
 */
#include "RollingTest.h"
#include "engine/base/DataFiles.h"
#include "game/core/data/DataReader.h"
#include "game/core/level/LevelAssets.h"
#include "game/rolling/sheets/ComplexSurface.h"

namespace {

class EachTrackTest : public RollingTest, public testing::WithParamInterface<std::string> {
protected:
    // Reaching the cut phase means that rolling is over, so the result read from the first stage
    // is the final one.
    int Score(Style style) {
        StartOnTrack("Tracks/" + GetParam());
        PlayUntil("CutPhaseData", style);
        return Phase().GetResult();
    }
};

// GoogleTest calls this while it registers the tests, before a fixture exists, so it can rely only
// on the data files and not on a started game.
std::vector<std::string> TrackNames() {
    std::vector<std::string> names;
    for (const std::filesystem::path file : DataFiles::List("tracks", ".json")) names.push_back(file.stem());
    return names;
}

TEST_P(EachTrackTest, CanBeRolledAlmostPerfectly) {
    EXPECT_GE(Score(Style::Good), 90);
}

// The file stem becomes the test's name, so a track file may have only letters, digits and
// underscores in its name.
INSTANTIATE_TEST_SUITE_P(, EachTrackTest, testing::ValuesIn(TrackNames()), [](const auto& info) { return info.param; });

TEST_F(RollingTest, PoorPlayScoresLittleAndStillServesThroughGates) {
    StartOnTrack("Tracks/emperor");
    PlayUntil("ORDER_RESULT", Style::Poor);
    EXPECT_LT(GameProbe::ResultRows().at(0).result, 30);
}

TEST_F(RollingTest, ACourseThatLeavesTheRollNoWayOutIsRefusedWhereItIsWritten) {
    Start();
    const auto course = [](const std::string& steps, float finish = 6) {
        return fmt::format(R"({{"finish": {}, "course": [{}]}})", finish, steps);
    };
    // The sheet ends at 9 + 10 = 19, and the gap of the next step counts from there: a gap of 0
    // puts a saw at its edge, one of -4 inside it.
    const std::string rice = R"({"gap": 9, "sheet": "Rice", "length": 10})";
    const std::pair<std::string, std::string> refused[] = {
        // A roll that rolls the sheets is cut every time, and the phase is played again for ever.
        {course(rice + R"(, {"gap": 0, "prop": "Saw"}, {"gap": 0, "sheet": "Salmon", "length": 10})"),
         "course[1].prop: a saw needs 3 units of bare table on each side"},
        {course(rice + R"(, {"gap": -4, "prop": "Saw"})"), "course[1].prop: a saw needs"},
        {course(R"({"gap": 9, "prop": "Saw"}, {"gap": 2.5, "sheet": "Nori", "length": 10})"),
         "course[0].prop: a saw needs"},
        // The phase would end before the first roll is down, and leave the cut nothing to cut.
        {course(R"({"gap": 0, "prop": "Pins"})", 0), "finish: the finish must lie beyond the start"},
        {course(rice, -20), "finish: the finish must lie beyond the start"},
        // Found only when the level was laid out, which then never reached its start.
        {course(R"({"gap": 9, "pickup": "Coin"})"), "course[0].pickup: \"Coin\" is not one of Key, Crystal"},
        {course(R"({"gap": 9, "prop": "Sow"})"), "course[0].prop: there is no such thing"},
    };
    for (const auto& [text, error] : refused) {
        // The error must name the source given to Parse and the step by its index, so that whoever
        // writes a track finds the place.
        EXPECT_THAT([&] { ReadTrack(DataReader::Parse(text, "tracks/test.json")); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("tracks/test.json: " + error)))
            << text;
    }
}

TEST_F(RollingTest, ASawWithRoomEnoughIsPassedByRollingEverySheetToItsEnd) {
    // Gaps of 3 on both sides are the least that the reader lets through.
    StartOnCourse(R"({"gap": 9, "sheet": "Rice", "length": 10}, {"gap": 3, "prop": "Saw"},
                     {"gap": 3, "sheet": "Salmon", "length": 10})");
    // Taken before play, because the reference turns empty once the roll it points to is
    // destroyed.
    const Ref<PlayerRoll> rig = GameStash::PlayerRoll;
    PlayUntil("CutPhaseData");
    EXPECT_TRUE(rig) << "the saw cut the roll";
    EXPECT_GE(Phase().GetResult(), 90);
}

void ExpectOrderToSuitItsTrack(const RollingPhaseData& order) {
    std::map<IngredientTypes, float> goodLengths;
    for (const ComplexSurface* sheet : order.track.Require().GetAllInChildren<ComplexSurface>()) {
        const IngredientTypes type = sheet->IngredientType();
        EXPECT_EQ(sheet->IsBad(), std::ranges::count(order.BadIngredients(), type) > 0) << EnumName(type);
        if (!sheet->IsBad()) goodLengths[type] += sheet->meshBounds.Size().z;
    }
    EXPECT_TRUE(order.IsBonus() || !order.GoodIngredients().empty()) << "an order that wants nothing scores 0";
    for (const auto& wanted : order.GoodIngredients()) {
        // An order may want at most four fifths of the good sheets: 10 units of rice allow 8. A
        // type without a good sheet counts as 0 here, so wanting it fails.
        EXPECT_LE(wanted._length, 0.8f * goodLengths[wanted._ingredientType]) << EnumName(wanted._ingredientType);
    }
}

TEST_F(RollingTest, EveryOrderAsksForWhatLiesOnItsTrack) {
    Start();
    for (const LevelData* shipped : LevelAssets::All()) {
        SCOPED_TRACE(shipped->name);
        for (const auto& phase : shipped->LevelStages()) {
            if (const auto* order = dynamic_cast<const RollingPhaseData*>(phase.get()))
                ExpectOrderToSuitItsTrack(*order);
        }
    }
}

}  // namespace
