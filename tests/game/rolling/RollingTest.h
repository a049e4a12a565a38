#pragma once

#include "content/rolling/tracks/Tracks.h"
#include "game/core/level/Runtime.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/GameStash.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/rolling/rig/PlayerRoll.h"
#include "game/rolling/roll/Roll.h"
#include "game/rolling/track/LevelObject.h"
#include "game/rolling/track/RollingPhaseData.h"
#include "support/GameTest.h"

/// The real game, with a roll order of the test's own.
class RollingTest : public GameTest {
protected:
    ~RollingTest() override { driver.reset(); }

    /// Starts an order that wants rice and refuses foil, on a track template.
    void StartOnTrack(const std::string& track) {
        if (!driver) Start();
        PlayerData::Instance().tutorials.Value().isShowedRolling = !withTutorial;
        const std::string text = R"({"backdrop": "Teahouse", "character": "Mika", "orderType": "ROLL", "withKey": true,
            "phases": [{"type": "RollingPhaseData", "phaseSoft": "Rolling/Phase", "track": ")" +
                                 track + R"(",
                        "goodIngredients": [{"type": "Rice", "length": 8}], "badIngredients": ["Foil"]},
                       {"type": "CutPhaseData", "phaseSoft": "Rolling/CutPhase"},
                       {"type": "RollsSurvingPhaseData", "phaseSoft": "Rolling/ServingPhase"}]})";
        level = std::make_unique<LevelData>();
        level->Read(DataReader::Parse(text, "test level"));
        Runtime::Instance().DetachedLevelData = level.get();
        GameCycle::Instance().SkipLevel(false);
        driver->Wait(1);
        PlayUntil("RollingPhaseData", Style::Poor);
        // The tap that started the order locks every touch for a moment, and a press then is not heard.
        ASSERT_TRUE(driver->WaitUntil([] { return UIScreens::Instance().IsInteractable(); }));
    }

    /// The same on a course given as the steps of a track file.
    void StartOnCourse(const std::string& steps) {
        if (!driver) Start();
        const DataReader track = DataReader::Parse(R"({"finish": 8, "course": [)" + steps + "]}", "test track");
        Resources::RegisterTemplate("Test/Track", ReadTrack(track));
        StartOnTrack("Test/Track");
    }

    RollingPhaseData& Phase() const { return static_cast<RollingPhaseData&>(*level->levelStages.front()); }
    static PlayerRoll& Rig() { return *GameStash::PlayerRoll; }
    float Travelled() const { return Rig().Self().Position().z - Phase().LevelObject().StartingPoint().z; }

    /// Goes on to a place on the track, with the finger down or up.
    void RunTo(float z, bool isHeld) {
        if (isHeld != Input::Pointer().held) isHeld ? Input::PostPointerDown(Hand::Middle) : Input::PostPointerUp();
        ASSERT_TRUE(driver->WaitUntil([&] { return Travelled() >= z; }));
    }

    bool withTutorial = false;
    std::unique_ptr<LevelData> level;
};
