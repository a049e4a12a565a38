/*
 * Room tutorials are broken off at many moments, by a quit or by the back key, and the player must
 * still be able to finish them. A Lesson holds the save and first steps that bring a tutorial
 * about. For each moment InterruptAllThrough sets that save up with Begin, lets a willing player
 * go on for a while and interrupts. ExpectAWayOn then plays back to the start screen, visits the
 * room once more and checks that the tutorial's flag is set and nothing is left switched off.
 */
#include "game/core/level/LevelData.h"
#include "game/core/level/Location.h"
#include "game/idle/RoomTest.h"
#include "game/idle/city/City.h"

namespace {

using Flags = SaveRecords::Tutorals;

/// A tutorial, by the save that brings it about.
struct Lesson {
    const char* name;
    /// 0 stands for that of the first guest who asks for stars.
    int level;
    /// How long a willing player takes from the start screen to its end.
    float seconds;
    /// What a later visit to the room has to finish.
    bool Flags::* finished = &Flags::isShowedIdleMoneyFocusExit;
    bool knowsTheRoom = true;
    // Members for the game settings, written as JSON without the outer braces.
    const char* settings = "";
    /// The first steps, where the start screen does not ask for them.
    void (*setOff)(Driver&) = nullptr;
};

// The test framework finds this by its signature and uses it for the test's name too, so the names
// must be unique and valid in identifiers.
void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << lesson.name;
}

void EnterRoom(Driver&) {
    RoomShower::Instance().ShowRoom(true);
}

void FlyToCity(Driver& driver) {
    EnterRoom(driver);
    // The flight to the city starts from a room that has finished opening.
    driver.WaitUntil([] { return RoomShower::Instance().CanLeave(); });
    City::Instance().TransferToCity();
}

constexpr Lesson Lessons[] = {
    {.name = "FirstVisit", .level = 5, .seconds = 22, .knowsTheRoom = false},
    {.name = "FirstVisitWithoutStars",
     .level = 5,
     .seconds = 26,
     .knowsTheRoom = false,
     .settings = R"("is_myshlang_system_enable":0)"},
    {.name = "City", .level = 9, .seconds = 27, .setOff = FlyToCity},
    {.name = "Crystals",
     .level = 16,
     .seconds = 14,
     .finished = &Flags::isShowedCrystalButtonFocus,
     .setOff = EnterRoom},
    {.name = "Extra", .level = 22, .seconds = 24, .finished = &Flags::isShowedIdleExtraUpgradeTutorial},
    {.name = "Stars", .level = 0, .seconds = 24},
};

int FirstLevelForStars() {
    // Counts up from the first level and ends at the first with a reward level, so one has to
    // exist.
    int level = 1;
    while (!Location::FindLevelContainer(level)->RewardLevel()) ++level;
    return level;
}

class InterruptionTest : public RoomTest, public testing::WithParamInterface<Lesson> {
protected:
    /// Interrupts the tutorial at moments all through it, each time from the same save.
    void InterruptAllThrough(const std::function<void()>& interrupt) {
        constexpr float SecondsApart = 3.7f;
        ConfigureGame(GetParam().settings);
        Start();
        const auto newRoom = Saved().roomItemsStates.Value();
        // With 14 seconds the interruptions come at 3.7, 7.4 and 11.1. After a failure the
        // remaining moments are skipped.
        for (float moment = SecondsApart; moment < GetParam().seconds && !HasFailure(); moment += SecondsApart) {
            SCOPED_TRACE(fmt::format("after {} s", moment));
            // Upgrades bought in the previous round are undone before Begin restarts the game.
            Saved().roomItemsStates.SetValue(newRoom);
            Begin(GetParam());
            // The end is fixed once, when the condition is made, so the moment counts from the end
            // of Begin and includes none of its loading.
            Player(*driver, Style::Good).PlayUntil([end = Time::RealNow() + moment] {
                return Time::RealNow() >= end || IsCooking();
            });
            // Once the player has got as far as cooking, the tutorial lies behind, and later
            // moments would interrupt nothing new.
            if (IsCooking()) return;
            interrupt();
            ExpectAWayOn();
        }
    }

private:
    static bool IsCooking() { return GameProbe::Phase() || GameProbe::Screen().ends_with("GAME_HUD"); }

    void Begin(const Lesson& lesson) {
        // The flags are cleared first, since the lines below set some of them again.
        Saved().tutorials.SetValue({});
        if (lesson.knowsTheRoom) SkipFirstTutorial();
        // The crystals tutorial would get in the way of the other lessons, so it counts as seen
        // except in its own.
        if (lesson.finished != &Flags::isShowedCrystalButtonFocus)
            IdleSave::MarkSeen(&Flags::isShowedCrystalButtonFocus);
        if (lesson.level == 0) Saved().rewardCharacters.SetValue({{"One"}, {"Two"}, {"Three"}});
        SetLevel(lesson.level > 0 ? lesson.level : FirstLevelForStars());
        Saved().money.SetValue(0);
        Saved().crystals.SetValue(0);
        Saved().myshlangStars.SetValue(0);
        // The save is complete before this start, which lets the game come up with it. The first
        // steps follow, as they need the running game.
        Start();
        if (lesson.setOff) lesson.setOff(*driver);
    }

    void PlayToStartButton() {
        Player(*driver, Style::Poor).PlayUntil([] {
            // The screen's name is not enough: both buttons must be open to a tap, so nothing may
            // still cover them.
            return GameProbe::Screen() == "START_GAME" && !Shower().room && Hand::CanTap("Room") &&
                   Hand::CanTap("Shop");
        });
    }

    void ExpectAWayOn() {
        driver->Wait(1);
        PlayToStartButton();
        // The second visit gives an interrupted tutorial the chance to finish.
        OpenRoom();
        PlayToStartButton();
        EXPECT_TRUE(IdleSave::Tutorials().*GetParam().finished);
        ExpectNothingLeftBehind();
    }
};

TEST_P(InterruptionTest, AQuitLeavesAWayOn) {
    InterruptAllThrough([this] { Start(); });
}

TEST_P(InterruptionTest, TheBackKeyLeavesAWayOn) {
    InterruptAllThrough([this] { NewHand().Back(); });
}

INSTANTIATE_TEST_SUITE_P(Tutorials, InterruptionTest, testing::ValuesIn(Lessons), testing::PrintToStringParamName());

}  // namespace
