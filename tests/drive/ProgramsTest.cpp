/*
 * Starts the built programs through the shell and checks their exit code, output and error lines.
 * Run writes the input to a file in a temporary folder, runs the program there with a home and
 * data folder of its own, and reads both outputs back line by line.
 */
#include <sys/wait.h>

#include "support/Files.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Runs the two programs as a person would.
class ProgramsTest : public GameTest {
protected:
    struct Outcome {
        int exitCode;
        std::vector<std::string> output, errors;
    };

    Outcome Run(const std::string& program, const std::string& arguments, const std::string& input = "") {
        // The link leads to the running test's own binary, and the programs are looked for in the
        // folder beside it.
        const auto built = std::filesystem::read_symlink("/proc/self/exe").parent_path() / program;
        WriteFile(work.Path() / "in", input);
        // The display variables are removed and x11 is asked for, so a program that needs a window
        // fails in the same way on a desktop as on a server. The shell expands PWD after the `cd`,
        // which puts HOME and the data folder inside the temporary one.
        const std::string command = fmt::format(
            "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_STATE_HOME HOME=\"$PWD\" XDG_DATA_HOME=\"$PWD/data\" "
            "SDL_VIDEODRIVER=x11 '{}' {} "
            "<in >out 2>err",
            work.Path().string(), built.string(), arguments);
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), Lines("out"), Lines("err")};
    }

    std::vector<std::string> Lines(const char* name) const {
        std::vector<std::string> lines;
        std::ifstream file(work.Path() / name);
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    TemporaryFolder work;
};

TEST_F(ProgramsTest, TheDriverAnswersEachLineAndPrintsNothingElse) {
    // Five lines go in and five answers come out: the stray byte and the empty line fail, the
    // other three succeed. The shot's line ends in a carriage return and the last has no line
    // break, and both must still be understood.
    const Outcome outcome =
        Run("itamae-drive", "--size 108x192", "wait 0.1\n\xff\n\nshot \"new folder/a.png\"\r\nstate");

    EXPECT_EQ(outcome.exitCode, 0);
    const auto done = StartsWith(R"({"ok":true)");
    const auto failed = StartsWith(R"({"ok":false,"error":")");
    EXPECT_THAT(outcome.output, ElementsAre(done, failed, failed, done, done));
    // The folder did not exist before, so the command has to create it.
    const Image shot = Image::Load(work.Path() / "new folder/a.png");
    EXPECT_EQ(std::pair(shot.width, shot.height), std::pair(108, 192));
    EXPECT_FALSE(std::filesystem::exists(work.Path() / "data")) << "it must not play on the user's save";
}

TEST_F(ProgramsTest, WhatPreventsAStartIsOneClearLineAndAFailure) {
    // This game occupies its home folder while the programs run, which is what the last case
    // needs.
    Launch();
    const std::string usedHome = fmt::format("--home '{}'", home.Path().string());
    // Each case holds the program, its arguments and a part of the complaint. `in` is the input
    // file that Run writes, so no folder can be created below it.
    const std::array<std::string, 3> cases[] = {
        {"itamae", "", "no display"},
        {"itamae", "--now 5", "--now"},
        {"itamae", "--size 540", "--size"},
        {"itamae-drive", "--size 0x960", "--size"},
        {"itamae-drive", "--seed -1", "--seed"},
        {"itamae-drive", "--now nan", "--now"},
        {"itamae-drive", "--config absent.json", "absent.json"},
        {"itamae-drive", "--home in/folder", "cannot create"},
        {"itamae-drive", usedHome, "already running"},
    };
    for (const auto& [program, arguments, complaint] : cases) {
        const Outcome outcome = Run(program, arguments);
        EXPECT_NE(outcome.exitCode, 0) << arguments;
        EXPECT_THAT(outcome.output, testing::IsEmpty());
        // A single matcher also means that there is exactly one error line.
        EXPECT_THAT(outcome.errors, ElementsAre(HasSubstr(complaint)));
    }
}

}  // namespace
