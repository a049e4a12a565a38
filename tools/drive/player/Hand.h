#pragma once

#include <functional>
#include <set>
#include <string>

#include "drive/player/Style.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

class Node;

/// The automatic player's only way to act: one finger and the back key. Every action steps the game, so a script is
/// plain straight-line code. When the script's phase or screen ends, the action under way does not return: the script
/// is unwound. Positions are the game's own: reference pixels from the bottom left.
class Hand {
public:
    /// A place in the play area that no button covers.
    static constexpr Vec2 Middle{540, 800};

    Hand(Style style, std::function<void()> step) : style(style), step(std::move(step)) {}

    /// True: play well and take offers. False: do the least that gets on.
    bool PlaysWell() const { return style == Style::Good; }
    /// True the first time that it is asked with this name in a level: for errands such as visiting the shop.
    bool OncePerLevel(const std::string& errand) { return errandsDone.insert(errand).second; }
    void ForgetErrands() { errandsDone.clear(); }

    void Step() { step(); }
    /// Seconds are unscaled.
    void Wait(float seconds);
    /// False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, float mostSeconds = 10);

    Vec2 Position() const { return position; }
    bool IsDown() const { return down; }
    /// Takes one step; two when the finger has to be lifted first.
    void Press(Vec2 at = Middle);
    /// Takes one step, or none when the finger is up.
    void Release();
    /// Lifts the finger without stepping.
    void Lift();
    /// Presses or releases only if that is a change, and takes one step either way: for steering in a loop.
    void SetDown(bool wanted, Vec2 at = Middle);
    void Tap(Vec2 at = Middle);
    void Hold(float seconds, Vec2 at = Middle);
    /// Moves the finger at an even speed; in one step when `seconds` is 0.
    void MoveTo(Vec2 target, float seconds = 0);
    void MoveBy(Vec2 offset, float seconds = 0) { MoveTo(position + offset, seconds); }
    /// Presses, moves and releases.
    void Drag(Vec2 from, Vec2 to, float seconds);
    void Back();

    /// Where the main camera shows a point of the world.
    static Vec2 Aim(Vec3 worldPoint);

    /// Whether a tap would now reach the button whose node has this name.
    static bool CanTap(const std::string& button);
    /// Taps it as soon as a tap would reach it. False when none would within `mostSeconds`.
    bool TapButton(const std::string& button, float mostSeconds = 0);
    /// The same for any interface node that takes the pointer. The node may be destroyed during the wait.
    bool TapNode(const Node& node, float mostSeconds = 0);

private:
    bool TapWhenFound(const std::function<std::optional<Vec2>()>& findPlace, float mostSeconds);

    Style style;
    std::function<void()> step;
    Vec2 position = Middle;
    bool down = false;
    std::set<std::string> errandsDone;
};
