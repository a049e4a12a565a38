/*
 * Runs the game from launch to quit and measures each step. Launch makes the GameRun from the
 * stored options, Step advances it and drops it when the application is quitting, and waiting,
 * tapping and pressing are all built on Step. An empty run is the sign that the game has quit,
 * until a restart fills it again. The display is made when first needed and outlives restarts.
 */
#include "drive/Driver.h"

#include <chrono>

#include "drive/DriveError.h"
#include "drive/GameProbe.h"
#include "engine/flow/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

float MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<float, std::milli>(Stopwatch::now() - start).count();
}

}  // namespace

Driver::Driver(Options options) : options(std::move(options)) {
    Launch();
}

Driver::~Driver() = default;

void Driver::Launch() {
    // The defaults are written back into the options, so a plain Restart finds the same home and
    // seed.
    if (options.home.empty()) options.home = temporaryHome.emplace().Path();
    options.seed = options.seed.value_or(1);
    options.now = options.now.value_or(Clock::UnixSeconds());
    run.emplace(options);
    Graphics::BuildAssetsAhead(drawing);
}

void Driver::Restart(double secondsAway) {
    Options again = options;
    // A running game has moved the clock on, so the present is read from it; after a quit, Step
    // has left the time of quitting in the options.
    again.now = (run ? Clock::UnixSeconds() : *options.now) + secondsAway;
    Restart(again);
}

void Driver::Restart(Options newOptions) {
    // The old game ends before the new options are stored, so two runs never overlap.
    run.reset();
    options = std::move(newOptions);
    Launch();
}

void Driver::Step() {
    if (HasQuit()) throw DriveError("the game has quit");
    // Read before the step, so the sample counts towards the scene in which the step began, even
    // if the step ends that scene.
    const std::string scene = GameProbe::Scene();
    const auto start = Stopwatch::now();
    run->Step();
    // stepMs covers the game's step alone; frameMs, taken from the same start, includes the
    // drawing as well.
    Stats::Sample sample{.stepMs = MillisecondsSince(start)};
    if (drawing) {
        display->Draw(Graphics::Unready::Skip);
        Graphics::Finish();
        sample.triangles = Graphics::Stats().triangles;
        sample.draws = Graphics::Stats().draws;
    }
    sample.frameMs = MillisecondsSince(start);
    stats.Add(scene, sample);

    if (Application::IsQuitting()) {
        // Must be read before the run is dropped, since a later Restart counts from this time.
        options.now = Clock::UnixSeconds();
        run.reset();
    }
}

void Driver::Wait(double seconds) {
    WaitUntil([this] { return HasQuit(); }, seconds);
}

std::optional<double> Driver::WaitUntil(const std::function<bool()>& condition, double mostSeconds) {
    const int64_t mostSteps = StepsIn(mostSeconds);
    // The condition is tested before the first step and again after the last: a limit of 2 steps
    // means up to 3 tests, and a limit of 0 a single test without stepping.
    for (int64_t steps = 0;; ++steps) {
        if (condition()) return SecondsIn(steps);
        if (steps >= mostSteps) return std::nullopt;
        Step();
    }
}

double Driver::WaitForScreen(const std::string& screen, double mostSeconds) {
    // A misspelt name fails at once instead of after the whole wait.
    if (!GameProbe::IsScreenType(screen)) throw DriveError("\"{}\" is not a screen type", screen);
    const auto seconds = WaitUntil([&] { return GameProbe::Screen() == screen; }, mostSeconds);
    if (!seconds)
        throw DriveError("{} did not show within {} s; the screen is {}", screen, mostSeconds, GameProbe::Screen());
    return *seconds;
}

void Driver::Tap(Vec2 position) {
    Input::PostPointerDown(position);
    Step();
    Input::PostPointerUp();
    // Wait takes the second step rather than Step, because the first may have made the game quit
    // and Step would then throw.
    Wait(Time::StepSeconds);
}

void Driver::Press(Key key) {
    Input::PostKey(key, true);
    Input::PostKey(key, false);
    Step();
}

void Driver::StartDisplay() {
    if (!display) display.emplace(Window::Kind::Offscreen, options.width, options.height);
}

void Driver::SetDrawing(bool on) {
    if (on) StartDisplay();
    drawing = on;
    Graphics::BuildAssetsAhead(on);
    // What was made while nothing was drawn would otherwise be missing from the first pictures.
    if (on) Picture();
}

Image Driver::Picture() {
    StartDisplay();
    display->Draw(Graphics::Unready::Wait);
    return Graphics::ReadWindow();
}

void Driver::Shot(const std::filesystem::path& file) {
    SavePicture(Picture(), file);
}

void SavePicture(const Image& image, const std::filesystem::path& file) {
    std::error_code ignored;  // The write below then fails too.
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!image.SavePng(file)) throw DriveError("cannot write {}", file.string());
}
