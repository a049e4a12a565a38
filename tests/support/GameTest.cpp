/*
 * Runs the whole game for a test: configuration and save are written first, Launch then makes the
 * driver or restarts it, and the play helpers step it. All of them find their files through the
 * same options.
 */
#include "support/GameTest.h"

#include "engine/platform/PrefsStore.h"
#include "support/Files.h"

GameTest::GameTest() {
    // Drops errors left over from earlier code, so that the destructor's check counts only those
    // of this test.
    Log::TakeErrors();
    options.home = home.Path();
    options.now = StartTime;
}

GameTest::~GameTest() {
    // The game ends before the check, so errors that it logs while shutting down count too.
    driver.reset();
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
}

void GameTest::Configure(const std::string& json) {
    WriteFile(options.Files().config, json);
}

void GameTest::Save(const std::string& key, const std::string& text) {
    PrefsStore store;
    store.Open(options.Files().save);
    store.Set(key, text);
}

Driver& GameTest::Launch(double secondsAway) {
    if (driver) {
        driver->Restart(secondsAway);
    } else {
        driver.emplace(options);
    }
    return *driver;
}

Driver& GameTest::Start(double secondsAway) {
    Launch(secondsAway).WaitForScreen("START_GAME");
    return *driver;
}

std::vector<LevelReport> GameTest::Play(int levels, Style style) {
    // The call to value() throws when nothing has been launched yet.
    Player player(driver.value(), style);
    std::vector<LevelReport> reports;
    while (int(reports.size()) < levels) reports.push_back(player.PlayLevel());
    return reports;
}

void GameTest::PlayUntil(const std::string& phaseOrScreen, Style style) {
    Player(driver.value(), style).PlayUntil([&] {
        return GameProbe::Phase() == phaseOrScreen || GameProbe::Screen() == phaseOrScreen;
    });
}

Hand GameTest::NewHand(Style style) {
    return Hand(style, [this] { driver.value().Step(); });
}

std::vector<std::string> GameTest::Analytics(const std::string& event) const {
    // Lines are matched by how they begin, so "event" has to be the first member of each. An empty
    // prefix matches every line.
    const std::string start = event.empty() ? "" : fmt::format(R"({{"event":"{}",)", event);
    std::vector<std::string> lines;
    std::ifstream file(options.Files().analytics);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(start)) lines.push_back(line);
    }
    return lines;
}

std::string GameTest::LogText() const {
    return ReadFile(options.Files().log);
}
