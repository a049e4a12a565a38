/*
 * Checks how a player's JSON file changes the shipped configuration. One test goes through
 * MoxKit's global state, from naming the file to init; the others lay a text over a local
 * Configuration by way of Overlaid. Each test writes its config.json in a temporary folder of its
 * own.
 */
#include <gmock/gmock.h>

#include "engine/EngineTest.h"
#include "engine/platform/TemporaryFolder.h"
#include "sdk/Host.h"
#include "sdk/MoxKit.h"
#include "support/Files.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class ConfigurationTest : public EngineTest {
protected:
    // Sets json_tips before the overlay, so that a test can tell a member that the file left alone
    // from one that it set to null.
    MoxKit::Configuration Overlaid(const std::string& text) {
        WriteFile(file, text);
        MoxKit::Configuration configuration;
        configuration.game.json_tips = "shipped";
        configuration.Overlay(file);
        return configuration;
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "config.json";
};

TEST_F(ConfigurationTest, ThePlayersFileIsLaidOverTheShippedOneMemberByMember) {
    WriteFile(file,
              R"({"game_settings": {"rate_us_stars": 1, "json_levels": "mine"}, "sdk_settings": {"consent": 1}})");
    MoxKit::SetConfigFile(file);
    // Naming the file is not enough: until init has run, json_levels is still empty.
    EXPECT_FALSE(MoxKit::gameConfig().json_levels);
    MoxKit::init({});

    EXPECT_EQ(MoxKit::gameConfig().rate_us_stars, 1);
    EXPECT_EQ(MoxKit::gameConfig().json_levels, "mine");
    EXPECT_NE(MoxKit::shippedGameConfig().json_levels, "mine");
    EXPECT_EQ(MoxKit::gameConfig().json_room, MoxKit::shippedGameConfig().json_room);
    EXPECT_TRUE(MoxKit::consentApplies());
    EXPECT_TRUE(MoxKit::hasMessage("sdk_close"));
    EXPECT_EQ(MoxKit::message("no_such_key"), "");
}

TEST_F(ConfigurationTest, ATableIsTextPlainJsonOrNull) {
    const auto game = Overlaid(R"({"game_settings": {"json_levels": "{\"a\": 1}", "json_room": {"b": [2], "a": 1},
                                                     "json_tips": null, "time_scale": 1.5}})")
                          .game;
    // A string is taken as the text that it holds, inner space included; an object is written out
    // compactly with its keys in the file's order, b before a.
    EXPECT_EQ(game.json_levels, R"({"a": 1})");
    EXPECT_EQ(game.json_room, R"({"b":[2],"a":1})");
    EXPECT_FALSE(game.json_tips);
    EXPECT_EQ(game.time_scale, "1.5");
}

TEST_F(ConfigurationTest, AFaultIsReportedWithItsFileAndPlaceAndChangesNothing) {
    const std::pair<std::string, const char*> cases[] = {
        {"{\"game_settings\": {\"quality\": 0,\n oops}}", "line 2"},
        {"", "line 1"},
        {"[1]", "expected an object"},
        {std::string(100000, '['), "nested too deeply"},
        {R"({"game_settings": 3})", "game_settings"},
        {R"({"game_settings": {"quality": "high"}})", "quality"},
        {R"({"game_settings": {"quality": 0.5}})", "quality"},
        {R"({"game_settings": {"quality": 1e12}})", "quality"},
    };
    for (const auto& [text, place] : cases) {
        const auto game = Overlaid(text).game;
        // One matcher in ElementsAre demands exactly one error, which must name both the file and
        // the place.
        EXPECT_THAT(Log::TakeErrors(), ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr(place))));
        // Overlaid does not set quality, so 1 is what a fresh Configuration holds. The first case
        // gives quality 0 ahead of its syntax error, and even that must not get through.
        EXPECT_EQ(game.quality, 1) << place;
        EXPECT_EQ(game.json_tips, "shipped");
    }
}

}  // namespace
