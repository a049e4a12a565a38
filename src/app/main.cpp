/*
 * Starts the game and drives its main loop. Play builds the run, then the display and the
 * speakers, and hands over to RunUntilQuit, which turns real time into whole steps and shows one
 * picture after each batch. Errors thrown on the way unwind to Program::Main, which reports them.
 */
#include <chrono>
#include <thread>
#include <utility>

#include "app/Display.h"
#include "app/GameRun.h"
#include "app/Program.h"
#include "app/StepPacer.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"

namespace {

using Seconds = std::chrono::duration<double>;

// The pacer begins with one step owed, so the first pass runs a step without waiting.
void RunUntilQuit(GameRun& run, Display& display) {
    StepPacer pacer;
    auto before = std::chrono::steady_clock::now();
    while (!Application::IsQuitting()) {
        display.window.PumpEvents();
        const auto now = std::chrono::steady_clock::now();
        // Passed time is measured from the previous pass, so a sleep is counted in the next one.
        // With 0.8 of a step owed, the leeway of 0.25 makes 1.05: one step runs and -0.2 is
        // carried over.
        const int steps = pacer.StepsDue(Seconds(now - std::exchange(before, now)).count());
        if (steps == 0) {
            std::this_thread::sleep_for(Seconds(pacer.SecondsToNextStep()));
            continue;
        }
        Input::SpreadOver(steps);
        // A step may ask to quit; the steps still due are then dropped.
        for (int step = 0; step < steps && !Application::IsQuitting(); ++step) run.Step();
        display.Show();
    }
}

void Play(const Options& options) {
    // The display outlives the run, but is opened after it, so that a second instance is refused without a window.
    std::optional<Display> display;
    Graphics::BuildAssetsAhead(true);
    GameRun run(options);
    display.emplace(Window::Kind::OnDisplay, options.width, options.height);
    Audio::OpenSpeakers();
    RunUntilQuit(run, *display);
}

}  // namespace

int main(int argc, char** argv) {
    return Program{"itamae", "Itamae: cook for the guests of your own sushi bar."}.Main(argc, argv, Play);
}
