/*
 * Follows the game from boot through levels, phases and rewards, with remote settings, analytics
 * calls and the player's counters as evidence. StartWithDays replaces the shipped days by short
 * ones whose phases wait for the test, and CookOrder or ServeOrder then runs an order. Settings
 * are read at start, so each change of them is followed by another Start. Several tests look at
 * static state, such as GameStash and OrderMediator, which outlives the scene's nodes.
 */
#include "engine/platform/Device.h"
#include "game/core/CoreTest.h"
#include "game/core/data/DataReader.h"
#include "game/core/level/ABManager.h"
#include "game/core/order/OrderMediator.h"
#include "game/progression/roadmap/LevelCrystal.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LevelFlow = CoreTest;

// Gives the place in the table, the level within the day and the running day, all counted from 1.
// The conversion runs twice: the plain call wraps the location, and the one with true lets the day
// grow without end. Both write levelInDay, and the second result is the one returned.
std::array<int, 3> Translate(int level) {
    int location = 0, day = 0, levelInDay = 0;
    Location::TranslateCurrentLevelNumber(level, location, levelInDay);
    Location::TranslateCurrentLevelNumber(level, day, levelInDay, true);
    return {location, levelInDay, day};
}

TEST_F(LevelFlow, BootReportsItsStepsInOrder) {
    Start();
    // A single entry is expected: the loaded event must not be repeated during boot.
    EXPECT_THAT(Analytics("trackApplicationLoaded"), testing::SizeIs(1));
    EXPECT_THAT(Analytics("trackTutorialStep"), ElementsAre(HasSubstr(R"(["load_screen","begin_load_game"])"),
                                                            HasSubstr(R"(["load_screen","end_load_game"])")));
}

TEST_F(LevelFlow, DaysWrapToTheSecondAndKeepCounting) {
    // Six levels in all. From level 7 on, play repeats days two and three, a cycle of three
    // levels. Level 10 is the seventh from the second day on, so two cycles have passed: table day
    // 2, level 1, running day 2 + 2 * 2 = 6. Level 3'000'005 has 1'000'000 cycles and one level
    // behind it, which gives 2'000'002. A level below 1 is treated as 1.
    StartWithDays({3, 2, 1});
    const std::pair<int, std::array<int, 3>> cases[] = {
        {-4, {1, 1, 1}}, {3, {1, 3, 1}}, {4, {2, 1, 2}},  {6, {3, 1, 3}},
        {7, {2, 1, 4}},  {9, {3, 1, 5}}, {10, {2, 1, 6}}, {3'000'005, {2, 2, 2'000'002}},
    };
    for (const auto& [level, numbers] : cases) EXPECT_EQ(Translate(level), numbers) << level;
}

TEST_F(LevelFlow, EmptyDaysAreDroppedASingleDayRepeatsAndAPathIsOnlyAKey) {
    // The first day is empty and the last has no list, so one day of two levels is left. Level 6
    // is then the second level of its third round.
    ConfigureGame(R"("json_levels":{"days":[{"levels":[]},{"levels":[{"path":"../config/config"},{"path":""}]},{}]})");
    Start();
    ASSERT_EQ(Runtime::Instance().locations.size(), 1u);
    EXPECT_EQ(Translate(6), (std::array{1, 2, 3}));
    // A path that matches no shipped level is not opened as a file; the first shipped level takes
    // its place.
    EXPECT_EQ(Runtime::Instance().CurrentLevelData(), Runtime::Instance().resourcesLocations.front().data);
}

TEST_F(LevelFlow, MalformedTablesGiveWayToTheShippedOnes) {
    Start();
    const size_t shippedDays = Runtime::Instance().locations.size();
    // Three kinds of damage: a string that holds broken JSON, lists of the wrong type, and an
    // empty list of days. The same text is used for both tables.
    for (const std::string table : {R"("{oops")", R"({"days":7,"items":7})", R"({"days":[]})"}) {
        ConfigureGame(fmt::format(R"("json_levels":{0},"json_inventory":{0})", table));
        Start();
        EXPECT_EQ(Runtime::Instance().locations.size(), shippedDays) << table;
    }
    EXPECT_THAT(LogText(), HasSubstr("json_levels: days: expected a list"));
}

TEST_F(LevelFlow, OnlyAPlayableTimeScaleIsTaken) {
    // Surrounding spaces, a plus sign and an exponent are accepted. What would stop, reverse or
    // break time falls back to 1, and so does 1e30, although 100 is still taken.
    const std::pair<const char*, float> cases[] = {{" +15e-1 ", 1.5f}, {"0", 1}, {"-2", 1},    {"inf", 1}, {"nan", 1},
                                                   {"1,5", 1},         {"", 1},  {"100", 100}, {"1e30", 1}};
    for (const auto& [text, scale] : cases) {
        ConfigureGame(fmt::format(R"("time_scale":"{}")", text));
        Start();
        EXPECT_EQ(Time::Scale(), scale) << text;
    }
}

TEST_F(LevelFlow, AForcedVersionLastsForOneSceneLoadAndMustBeOneVersion) {
    ConfigureGame(R"("ABVerison":2)");
    Start();
    // The settings ask for C. A single forced version wins over that, while two combined flags or
    // the unknown 32 are refused and C remains.
    const std::pair<int, ABVersion> cases[] = {
        {int(ABVersion::E), ABVersion::E}, {int(ABVersion::A | ABVersion::B), ABVersion::C}, {32, ABVersion::C}};
    for (const auto& [forced, version] : cases) {
        ABManager::SetDebugVersion(forced);
        Scenes::Reload();
        driver->Wait(0.1);
        EXPECT_EQ(ABManager::Instance().Version(), version) << forced;
        // The forced value is used up by the load, even when it was refused.
        EXPECT_EQ(ABManager::DebugVersion(), 0) << forced;
    }
    // Nothing is forced this time, so the configured version has to return.
    Scenes::Reload();
    driver->Wait(0.1);
    EXPECT_EQ(ABManager::Instance().Version(), ABVersion::C);
}

TEST_F(LevelFlow, SkippedAndRestartedPhasesReportTheRightChunks) {
    StartWithDays({2, 2}, 3);
    // The middle phase now belongs to a version that is not in force, so the cycle passes over it
    // and its execution count stays 0.
    levels[0]->levelStages[1]->version = ABVersion::B;
    GameCycle& cycle = GameCycle::Instance();
    Runtime::Instance().StartLevel();
    // A restart executes the phase again and reports one failed chunk, but no second start: the
    // started chunks are still 1 and 2.
    cycle.RestartCurrentPhase();
    cycle.ToNextPhase();
    cycle.ToNextPhase();

    EXPECT_THAT(Analytics("trackChunkStarted"),
                ElementsAre(HasSubstr(R"(["WaitingPhaseData",1])"), HasSubstr(R"(["WaitingPhaseData",2])")));
    EXPECT_EQ(Analytics("trackChunkFailed").size(), 1u);
    EXPECT_EQ(Analytics("trackChunkCompleted").size(), 1u);
    // The cast holds because NewLevel fills the stages with WaitingPhaseData only.
    EXPECT_EQ(static_cast<WaitingPhaseData&>(*levels[0]->levelStages[0]).executions, 2);
    EXPECT_EQ(static_cast<WaitingPhaseData&>(*levels[0]->levelStages[1]).executions, 0);
}

TEST_F(LevelFlow, APhaseThatNeedsWhatNoEarlierOneBringsIsRefusedWhereItIsWritten) {
    Start();
    // The closing brace is left off here, so that a case can add a version before it; the other
    // fragments are complete. With version 2 the rolling phase drops out for players in version A,
    // and the cut after it would have no roll.
    const std::string rolling =
        R"({"type": "RollingPhaseData", "phaseSoft": "Rolling/Phase", "track": "Tracks/first_maki")";
    const std::string cut = R"({"type": "CutPhaseData", "phaseSoft": "Rolling/CutPhase"})";
    const std::string box = R"({"type": "WokSurvingStartPhaseData", "phaseSoft": "Kitchen/Phases/NoodleStart",
                                "_dishPrefabSoft": "Kitchen/Dishes/Box"})";
    const std::string bowl = R"({"type": "SoupSurvingStartPhaseData", "phaseSoft": "Kitchen/Phases/SoupStart",
                                 "_dishPrefab": "Kitchen/Dishes/SoupBowl"})";
    const std::string closing = R"({"type": "WokSurvingPhaseData", "phaseSoft": "Kitchen/Phases/CloseBox"})";
    const std::string finish = R"({"type": "WokSurvingFinishPhaseData", "phaseSoft": "Kitchen/Phases/Finish"})";
    const std::string kettle = R"({"type": "KettlePhaseData", "phaseSoft": "Kitchen/Phases/Kettle"})";
    const std::string noodles = R"({"type": "NoodlesPhaseData", "phaseSoft": "Kitchen/Phases/Noodles"})";
    // Each of these waited for ever for the roll or the dish.
    const std::pair<std::string, std::string> refused[] = {
        {cut, "phases[0]: this phase needs a roll that an earlier phase brings, and none does"},
        {cut + "," + rolling + "}", "phases[0]: this phase needs a roll"},
        {rolling + R"(, "version": 2}, )" + cut,
         "phases[1]: this phase needs a roll that an earlier phase brings, and in "
         "version A none does"},
        {noodles + "," + finish, "phases[0]: this phase needs a serving dish"},
        {kettle, "phases[0]: this phase needs a bowl for soup"},
        {box + "," + kettle, "phases[1]: this phase needs a bowl for soup"},
        {finish, "phases[0]: this phase needs a serving dish"},
        {bowl + "," + closing, "phases[1]: this phase needs a noodle box"},
    };
    // Wraps the phases in an otherwise valid level, so a refusal can come only from them. The name
    // passed to Parse is what the messages begin with.
    const auto read = [](const std::string& phases) {
        LevelData level;
        level.Read(DataReader::Parse(
            R"({"backdrop": "Teahouse", "character": "Mika", "orderType": "ROLL", "phases": [)" + phases + "]}",
            "levels/test.json"));
    };
    for (const auto& [phases, error] : refused) {
        // The error has to come from reading the level, before it is played, and to name the index
        // of the phase in need, not of the one that should have helped.
        EXPECT_THAT([&] { read(phases); }, testing::ThrowsMessage<DataError>(HasSubstr("levels/test.json: " + error)))
            << phases;
    }
    // The allowed orders. A box and a bowl both serve as the dish for noodles and for the finish,
    // but the kettle needs the bowl and closing needs the box.
    for (const std::string& phases : {rolling + "}," + cut, box + "," + noodles + "," + closing + "," + finish,
                                      bowl + "," + kettle + "," + noodles + "," + finish}) {
        EXPECT_NO_THROW(read(phases)) << phases;
    }
}

TEST_F(LevelFlow, EachKindOfLevelAdvancesItsOwnCounters) {
    StartWithDays({4, 2});
    // The second level is a reward level. It moves the global and the extra counter but not the
    // usual one, taking the counters from 2, 2, 1 to 3, 2, 2.
    levels[1]->rewardLevel = true;
    const PlayerData& player = PlayerData::Instance();
    const auto counters = [&] { return std::array<int, 3>{player.level, player.usualLevel, player.extraLevel}; };

    ServeOrder();
    EXPECT_EQ(counters(), (std::array{2, 2, 1}));
    EXPECT_THAT(Analytics("trackLevelCompleted"), ElementsAre(testing::EndsWith(R"(",1,0]})")));
    ServeOrder();
    EXPECT_EQ(counters(), (std::array{3, 2, 2}));

    // A detached level moves no counter, yet the crystals collected on it are kept. Afterwards the
    // sequence goes on at its third level, as if the detour had not happened.
    Runtime::Instance().LoadDetachedLevel(levels[0].get());
    LevelCrystal::crystalsCollectedOnLevel = 2;
    ServeOrder();
    EXPECT_EQ(counters(), (std::array{3, 2, 2}));
    EXPECT_EQ(player.crystals, 2);
    EXPECT_EQ(Runtime::Instance().CurrentLevelData(), levels[2].get());
}

TEST_F(LevelFlow, AReleaseDuringTheMealIsKeptAndARepeatedOneSkipsNothing) {
    StartWithDays({2, 2});
    CookOrder();
    // Sent as soon as the result screen is up. If a release that comes before its wait were lost,
    // the start screen would not be reached.
    Release(TypeScreen::ORDER_RESULT);
    driver->WaitForScreen("START_GAME");

    const Suspension tips = UIScreens::Instance().WaitSquension(TypeScreen::TEABANK_SCREEN);
    // A repeat for a screen already left must not end the wait for another one; the wait ends when
    // its own screen is released.
    Release(TypeScreen::ORDER_RESULT);
    EXPECT_FALSE(tips.isOver());
    Release(TypeScreen::TEABANK_SCREEN);
    EXPECT_TRUE(tips.isOver());
}

TEST_F(LevelFlow, AGiftIsSettledInItsOwnOrder) {
    StartWithDays({3, 2});
    Database& database = Database::Instance();
    const std::vector<Inventory::Item*> candidates = database.GetGiftItems(levels[0].get());
    // The list of gifts can be empty, in which case the level's character is used.
    Inventory::Item* gift = candidates.empty() ? levels[0]->character : candidates.front();

    // The second time the gift is owned, and there is no screen to wait for.
    for (const int nextLevel : {2, 3}) {
        CookOrder();
        // Set after cooking and before the release, since the release starts the sequence that
        // settles the gift.
        OrderMediator::typeOrderScreen = OrderMediator::TypeOrderScreen::VarnelGift;
        OrderMediator::gift = gift;
        Release(TypeScreen::ORDER_RESULT);
        // Leaving the result screen comes first; otherwise the next line would still see it and
        // miss the gift screen.
        driver->WaitUntil([] { return GameProbe::Screen() != "ORDER_RESULT"; });
        if (nextLevel == 2 && GameProbe::Screen() == "PRESENT_HUD") PlayUntil("START_GAME");
        driver->WaitForScreen("START_GAME");
        EXPECT_EQ(PlayerData::Instance().level, nextLevel);
        EXPECT_TRUE(database.IsOwned(gift));
        // Cleared once settled, so that the next order does not hand out the same gift again.
        EXPECT_EQ(OrderMediator::gift, nullptr);
    }
}

TEST_F(LevelFlow, ASceneReloadForgetsTheAbandonedDish) {
    Start();
    // These are static, so the reload has to clear them itself; the scene's nodes going away does
    // not. Left alone, the next customer would react to a dish from before.
    GameStash::DishMainEffectPrefab = "DishEffects/Ice";
    GameStash::PersonFinishEmotion = EmotionType::Ice;
    Scenes::Reload();
    driver->Wait(0.1);
    EXPECT_FALSE(GameStash::DishMainEffectPrefab);
    EXPECT_EQ(GameStash::PersonFinishEmotion, EmotionType::Default);
    EXPECT_EQ(GameProbe::Screen(), "START_GAME");
}

TEST_F(LevelFlow, TheBannerFollowsTheNetworkOncePerChange) {
    // With the second setting at 0 the popup is the one that goes away by itself and does not
    // freeze the game.
    ConfigureGame(R"("disableAutoBanner":1,"widgetInternetConnection":0)");
    Start().Wait(0.2);
    Device::SetNetworkReachable(false);
    // Many steps pass in this time, so a banner updated on each step instead of on a change would
    // be counted more than once.
    driver->Wait(0.2);
    EXPECT_EQ(Analytics("showBanner").size(), 1u);
    EXPECT_EQ(Analytics("hideBanner").size(), 1u);
}

}  // namespace
