/*
 * Tries out the developers' aids inside a running game: the frame counter, the scene tools and the
 * console pages. Each test starts the game, works an aid as a developer would, and reads the
 * effect from the screen, the log or the game's state.
 */
#include "ScreensTest.h"
#include "engine/console/Console.h"
#include "engine/platform/Device.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/level/ABManager.h"
#include "game/customers/Person.h"
#include "game/screens/aids/DebugTime.h"
#include "game/screens/aids/DownGradePerfomace.h"
#include "game/screens/aids/TestTools.h"

namespace {

using AidsTest = ScreensTest;

TEST_F(AidsTest, TheFrameCounterCountsPicturesAndNotSteps) {
    Start();
    Instantiate(Prefab<>("Screens/FrameCounter"), UIScreens::Instance());
    // The counter keeps its history, so the order of the pairs matters. After one second at each
    // rate both hold 50 percent; counted by frames, the shares would be near 11 and 89.
    for (const auto& [rate, text] : {std::pair{16, "0 100 0 0 0 0 16.0"}, {128, "0 50 0 0 0 50 128.0"}}) {
        // Sixteenths and 128ths of a second are exact in binary, so the frames add up to a full
        // second without rounding, and one more goes past it.
        for (int frame = 0; frame <= rate; ++frame) Graphics::OnFrame().Raise(1.f / float(rate));
        driver->Wait(2);
        EXPECT_TRUE(Shows(text)) << text;
    }
}

TEST_F(AidsTest, TheSceneToolsDoTheirJobsAndLeaveTheGamePlayable) {
    Start();
    Node& node = Node::Create("Tools");
    const Ref<Person> customer = Scenes::Find<Person>();
    test& toggles = node.Add<test>();
    // The first round switches everything off and the second switches it on again, so the expected
    // state equals the loop variable.
    for (const bool active : {false, true}) {
        for (const auto toggle : {&test::DisabledPersons, &test::OnDisableUI, &test::DisabledBox}) (toggles.*toggle)();
        driver->Wait(0.5);
        EXPECT_EQ(customer->Self().ActiveSelf(), active);
        EXPECT_EQ(Hand::CanTap("Start"), active);
    }

    node.Add<MeshRenderer>();
    node.Add<TestBox>().Populate();
    EXPECT_EQ(node.Require<MeshRenderer>().mesh->Data().positions.size(), 2u * 9 * 4);
    AspectRatioCalkulator& ratio = node.SetLocalScale({32, 1, 5}).Add<AspectRatioCalkulator>();
    // The ratio is x to z, 32 / 5 = 6.4; the height plays no part.
    ratio.Calkulate();
    EXPECT_EQ(ratio.aspectRatio, "6.40:1");
    {
        // The stopwatch writes its line when it goes out of scope, so the log can be read only
        // after the closing brace.
        const DebugTime stopwatch("Stress");
        node.Add<DownGradePerfomace>();
        driver->Step();
        Destroy(node);
    }
    EXPECT_THAT(LogText(), testing::ContainsRegex("Stress: [0-9.e-]+ s"));
    Tap("Start");
    driver->WaitForScreen("GAME_HUD", 3);
}

TEST_F(AidsTest, EveryConsolePageAnswersToItsName) {
    Start();
    for (const char* command : {"Game/Invetory", "IDFA", "Game/Level", "Game/OrderResult", "Game/ABTesting",
                                "Game/Vibration", "Game/Roll", "Game/FishCleaning", "Game/Nigiri", "Game/Sashimi",
                                "Game/Grater", "Game/Noodle", "Game/Soup", "Game/Plate"}) {
        EXPECT_TRUE(Console::Run(command)) << command;
    }
}

TEST_F(AidsTest, TheConsolePagesChangeWhatTheyShowAlsoAcrossAReload) {
    Start();
    const auto operate = [&](const char* command, const char* control, const char* text = "") {
        Console::Run(command);
        EXPECT_TRUE(Console::CurrentPage()->Operate(control, text)) << control;
        driver->Wait(0.5);
    };
    operate("Game/Invetory", "K_Hunter");
    EXPECT_EQ(PlayerData::Instance().currentKnife.Value().name, "K_Hunter");
    operate("IDFA", "Get IDFA");
    EXPECT_THAT(LogText(), testing::HasSubstr("advertisingId "));
    operate("Game/Vibration", "Intensity", "0.5");
    operate("Game/ABTesting", "Version", "C");
    EXPECT_EQ(ABManager::Instance().Version(), ABVersion::C);
    // Set again after the version switch, so that the page must reach the vibration object that is
    // in use by then.
    operate("Game/Vibration", "Intensity", "0.25");
    EXPECT_EQ(VibrationInitiator::Instance().vibrationTypes.front().intensity, 0.25f);
}

}  // namespace
