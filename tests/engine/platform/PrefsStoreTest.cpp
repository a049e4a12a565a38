/*
 * Writes preferences to a save in a temporary folder and reads them back after reopening, a kill,
 * damage or a full disk. A step is the unit of saving: what is set within one must be found
 * together or not at all. Prefs holds the save from Open to Close and a second store is refused
 * meanwhile, so tests close or copy it before another reader comes. A last test covers a file of
 * lines kept within a size.
 */
#include "engine/platform/PrefsStore.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/EngineTest.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/StartupError.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/Files.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PrefsStoreTest : public EngineTest {
protected:
    // Turn 27 gives 9000 times the letter b, so a page from another step than the counters shows
    // up.
    std::string Page(int turn) const { return std::string(9000, char('a' + turn % 26)); }

    /// Saves a counter, a page and the counter again in every step, for ever; writes to `ready` after the first.
    [[noreturn]] void SaveUntilKilled(int ready) {
        Prefs::Open(file);
        for (bool first = true;; first = false) {
            const int turn = Prefs::GetInt("a") + 1;
            Prefs::SetInt("a", turn);
            Prefs::SetString("page", Page(turn));
            Prefs::SetInt("z", turn);
            Step();
            // Tells the parent that one step is saved, so the counter has grown before the kill.
            // _exit leaves without running the rest of the test program in the child.
            if (first && write(ready, "!", 1) != 1) _exit(1);
        }
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "save.db";
};

TEST_F(PrefsStoreTest, KeepsTextsAndIntegersApartAndForgetsWhatWasRemoved) {
    const std::string awkwardKey = "сurrency'); DROP TABLE prefs; --";
    Prefs::Open(file);
    Prefs::SetString(awkwardKey, "12");
    Prefs::SetString("empty", "");
    Prefs::SetInt("number", -7);
    Prefs::SetInt("gone", 1);
    Step();
    Prefs::Remove("gone");
    Prefs::Open(file);

    EXPECT_EQ(Prefs::GetString(awkwardKey), "12");
    // Stored as text, "12" does not count as an integer, so the fallback comes back.
    EXPECT_EQ(Prefs::GetInt(awkwardKey, 3), 3);
    EXPECT_EQ(Prefs::GetString("empty", "absent"), "");
    EXPECT_EQ(Prefs::GetInt("number"), -7);
    EXPECT_FALSE(Prefs::Has("gone"));

    Prefs::RemoveAll();
    Prefs::Open(file);
    EXPECT_FALSE(Prefs::Has("number"));
}

TEST_F(PrefsStoreTest, AKillAtAnyMomentLeavesAWholeStep) {
    int lastTurn = 0;
    for (int kills = 0; kills < 12; ++kills) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilled(ready[1]);
        // If the parent kept this end open, its read would wait for ever should the child die
        // before writing.
        close(ready[1]);
        char sign = 0;
        EXPECT_EQ(read(ready[0], &sign, 1), 1);
        close(ready[0]);
        // From 0 to 14.3 milliseconds, so that the kills hit different moments of a save.
        usleep(kills * 1300);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Prefs::Open(file);
        const int turn = Prefs::GetInt("a");
        EXPECT_GT(turn, std::exchange(lastTurn, turn));
        EXPECT_EQ(Prefs::GetInt("z"), turn);
        EXPECT_TRUE(Prefs::GetString("page") == Page(turn));
        Prefs::Close();
    }
}

TEST_F(PrefsStoreTest, DamagedSavesAreReportedAndEachIsKept) {
    Prefs::Open(file);
    Prefs::SetString("page", Page(0));
    Prefs::Close();
    const std::string sound = ReadFile(file);
    const std::pair<std::string, const char*> cases[] = {
        {std::string(5000, 'x'), "save.db.damaged"},
        {sound.substr(0, sound.size() / 2), "save.db.damaged2"},
        {sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff'), "save.db.damaged3"},
    };
    for (const auto& [content, keptAs] : cases) {
        WriteFile(file, content);
        Prefs::Open(file);
        // The damaged file is kept under a new name, byte for byte, and an empty save takes its
        // place.
        EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr(keptAs)));
        EXPECT_TRUE(ReadFile(folder.Path() / keptAs) == content) << keptAs;
        EXPECT_FALSE(Prefs::Has("page"));

        Prefs::SetInt("level", 2);
        Prefs::Open(file);
        EXPECT_EQ(Prefs::GetInt("level"), 2);
        Prefs::Close();
    }
}

TEST_F(PrefsStoreTest, ASecondInstanceIsRefusedUntilTheFirstEnds) {
    Prefs::Open(file);
    PrefsStore second;
    EXPECT_THROW(second.Open(file), StartupError);
    Prefs::Close();
    EXPECT_NO_THROW(second.Open(file));
}

TEST_F(PrefsStoreTest, AFullDiskIsReportedOnceKeepsTheLastStateAndLosesNothingWhenItClears) {
    const auto savedLevel = [&] {
        // Prefs still holds the original, so a copy is opened instead.
        const TemporaryFolder copy;
        std::filesystem::copy(folder.Path(), copy.Path());
        PrefsStore reader;
        reader.Open(copy.Path() / "save.db");
        return std::get<int>(*reader.Find("level"));
    };
    Prefs::Open(file);
    Prefs::SetInt("level", 1);
    Step();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{64 << 10, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process. When it is
    // ignored, the write fails with an error. Only the soft limit is lowered, so it can be raised
    // again below.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Prefs::SetInt("level", 2);
    // 200000 letters do not fit into 64 KiB, and the level set in the same step must fail along
    // with them.
    Prefs::SetString("page", std::string(200000, 'x'));
    RunFor(3);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Cannot write the save")));
    EXPECT_EQ(savedLevel(), 1);
    // Nothing is set again, so the pending state has to be retried on its own.
    RunFor(2);
    EXPECT_EQ(savedLevel(), 2);
}

TEST_F(PrefsStoreTest, ASaveThatCannotBeOpenedIsLeftAloneAndPlayGoesOn) {
    std::filesystem::create_directory(file);
    Prefs::Open(file);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("will not be saved")));
    Prefs::SetInt("level", 2);
    Step();
    EXPECT_EQ(Prefs::GetInt("level"), 2);
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST(BoundedFileTest, DropsItsOldestWholeLinesAcrossReopenings) {
    const TemporaryFolder folder;
    const auto path = folder.Path() / "game.log";
    for (int line = 0; line < 500;) {
        BoundedFile file(path, 300);
        for (int count = 0; count < 25; ++count) EXPECT_TRUE(file.AppendLine(fmt::format("line {}", line++)));
        EXPECT_LE(std::filesystem::file_size(path), 300u);
    }
    EXPECT_THAT(ReadFile(path), testing::MatchesRegex("(line 4[0-9][0-9]\n){10,}line 499\n"));
}

}  // namespace
