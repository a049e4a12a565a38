#pragma once

#include "app/Display.h"
#include "app/GameRun.h"
#include "drive/Stats.h"
#include "drive/Steps.h"
#include "engine/math/Vec2.h"
#include "engine/platform/Input.h"
#include "engine/platform/TemporaryFolder.h"

/// The real game with no window, stepped as fast as it will go. Whatever fails throws `DriveError`.
/// Positions are the game's own: reference pixels from the bottom left.
class Driver {
public:
    static constexpr double UsualPatience = 30;  ///< Seconds.

    /// Without a home it plays in a temporary folder; without a seed or a time, with seed 1 and from the present.
    explicit Driver(Options options = {});
    ~Driver();

    /// Quits the game and launches it again on the same files. The clock goes on, later by `secondsAway`.
    void Restart(double secondsAway = 0);
    /// Quits the game and launches it with other options.
    void Restart(Options newOptions);
    const Options& CurrentOptions() const { return options; }
    /// True once the game has quit by itself; it cannot be stepped any more.
    bool HasQuit() const { return !run; }

    void Step();
    /// Seconds are unscaled. Ends early when the game quits.
    void Wait(double seconds);
    /// Steps until the condition holds and answers the seconds that it took; nothing when `mostSeconds` ran out.
    std::optional<double> WaitUntil(const std::function<bool()>& condition, double mostSeconds = UsualPatience);
    /// The same for a screen type such as "START_GAME", but running out of time is a failure.
    double WaitForScreen(const std::string& screen, double mostSeconds = UsualPatience);

    /// Takes two steps.
    void Tap(Vec2 position);
    /// Takes one step.
    void Press(Key key);

    /// Makes the GL context, if that has not been done.
    void StartDisplay();
    /// Whether every step is drawn.
    void SetDrawing(bool on);
    /// Draws the present moment.
    Image Picture();
    /// Writes `Picture` as a PNG, making its folder if need be.
    void Shot(const std::filesystem::path& file);

    Stats stats;

private:
    void Launch();

    Options options;
    std::optional<TemporaryFolder> temporaryHome;
    std::optional<Display> display;
    std::optional<GameRun> run;
    bool drawing = false;
};

/// Writes a PNG, making its folder if need be.
void SavePicture(const Image& image, const std::filesystem::path& file);
