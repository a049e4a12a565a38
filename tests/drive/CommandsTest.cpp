/*
 * Sends text commands to the driver and checks the JSON that comes back, along with the effect on
 * the game. Ask returns any answer, while Do also expects success, so commands that are meant to
 * fail go through Ask. Each test calls Launch or Start before its first command.
 */
#include "drive/Commands.h"

#include <nlohmann/json.hpp>

#include "sdk/MoxKit.h"
#include "support/GameTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class CommandsTest : public GameTest {
protected:
    Json Ask(const std::string& line) { return Execute(*driver, line); }
    /// Fails the test unless the command succeeds.
    Json Do(const std::string& line) {
        const Json answer = Ask(line);
        EXPECT_EQ(answer["ok"], true) << line << ": " << answer;
        return answer;
    }
};

TEST_F(CommandsTest, ABadCommandSaysWhatIsWrongAndTakesNoStep) {
    Launch();
    // Each line is paired with a part of the error it must give. The last one fails because no
    // file can be created in /proc.
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "unknown command"},  {"wait", "usage: wait S"},     {"wait 1 2", "usage"},
        {"wait -1", "negative"},       {"wait nan", "nan"},           {"wait 1s", "1s"},
        {"tap 5", "usage: tap X Y"},   {"key x", "unknown key"},      {"network maybe", "on or off"},
        {"until KITCHEN", "KITCHEN"},  {"cook badly", "style"},       {"play 1.5 good", "count"},
        {"gallery out what", "group"}, {"shot /proc/a.png", "write"},
    };
    for (const auto& [line, complaint] : cases) {
        const Json answer = Ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_THAT(answer.value("error", ""), HasSubstr(complaint));
    }
    EXPECT_EQ(Time::StepCount(), 0);
}

TEST_F(CommandsTest, UntilFailsAfterItsTimeAndStatsCountTheStepsSinceTheLastTime) {
    Launch();
    EXPECT_GT(Do("until START_GAME")["seconds"], 0);
    // Called only to reset the counts, which run from one `stats` to the next.
    Do("stats");
    // The screen is already up, so this takes no time and adds nothing to the 30 steps below.
    EXPECT_EQ(Do("until START_GAME")["seconds"], 0);
    EXPECT_THAT(Ask("until CITY_SCREEN 0.5").value("error", ""), HasSubstr("START_GAME"));

    const Json stats = Do("stats");
    EXPECT_EQ(stats["scenes"].size(), 1u);
    // These are the steps of the failed `until`: 0.5 s at 60 steps a second.
    EXPECT_EQ(stats["scenes"]["START_GAME"]["steps"], 30);
    EXPECT_GT(stats["nodes"], 0);
}

TEST_F(CommandsTest, StateListsOnlyButtonsThatATapAtTheirPlaceReaches) {
    Start();
    std::optional<bool> rewarded;
    MoxKit::showRewarded("place", [&](bool answer) { rewarded = answer; });
    Do("wait 0.5");

    const Json state = Do("state");
    EXPECT_EQ(state["level"], 1);
    EXPECT_TRUE(state["phase"].is_null());
    EXPECT_THAT(state["texts"].get<std::vector<std::string>>(), Contains(MoxKit::message("sdk_advert_title")));
    // The advert covers the game, so its skip button is the only one that a tap can reach.
    ASSERT_EQ(state["buttons"].size(), 1u);
    const Json& button = state["buttons"][0];
    EXPECT_LT(button["y"], 960) << "the button is in the upper half, and y counts from the top";
    Do(fmt::format("tap {} {}", button["x"].get<int>(), button["y"].get<int>()));
    // The card gives its answer a step after it closes, so the game has to run on before the
    // check.
    Do("wait 0.1");
    EXPECT_EQ(rewarded, false);
}

TEST_F(CommandsTest, AGameThatHasQuitIsReportedAndNotStepped) {
    Start();
    Do("key escape");
    EXPECT_EQ(Do("key escape")["quit"], true);
    EXPECT_THAT(Ask("state").value("error", ""), HasSubstr("quit"));
    // A new start must still work after a quit.
    Start();
}

}  // namespace
