#include "RollingTest.h"
#include "engine/base/DataFiles.h"
#include "game/core/level/LevelAssets.h"
#include "game/rolling/sheets/ComplexSurface.h"

namespace {

class EachTrackTest : public RollingTest, public testing::WithParamInterface<std::string> {
protected:
    int Score(Style style) {
        StartOnTrack("Tracks/" + GetParam());
        PlayUntil("CutPhaseData", style);
        return Phase().GetResult();
    }
};

std::vector<std::string> TrackNames() {
    std::vector<std::string> names;
    for (const std::filesystem::path file : DataFiles::List("tracks", ".json")) names.push_back(file.stem());
    return names;
}

TEST_P(EachTrackTest, CanBeRolledAlmostPerfectly) {
    EXPECT_GE(Score(Style::Good), 90);
}

INSTANTIATE_TEST_SUITE_P(, EachTrackTest, testing::ValuesIn(TrackNames()), [](const auto& info) { return info.param; });

TEST_F(RollingTest, PoorPlayScoresLittleAndStillServesThroughGates) {
    StartOnTrack("Tracks/emperor");
    PlayUntil("ORDER_RESULT", Style::Poor);
    EXPECT_LT(GameProbe::ResultRows().at(0).result, 30);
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
        EXPECT_LE(wanted._length, 0.8f * goodLengths[wanted._ingredientType]) << EnumName(wanted._ingredientType);
    }
}

TEST_F(RollingTest, EveryOrderAsksForWhatLiesOnItsTrack) {
    Start();
    for (const LevelData* shipped : LevelAssets::All()) {
        SCOPED_TRACE(shipped->name);
        for (const auto& phase : shipped->LevelStages()) {
            if (const auto* order = dynamic_cast<const RollingPhaseData*>(phase.get())) ExpectOrderToSuitItsTrack(*order);
        }
    }
}

}  // namespace
