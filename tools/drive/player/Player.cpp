/*
 * Runs one script after another until a goal holds. The hand's every step comes back to
 * `Player::Step`, which steps the driver, updates the report and throws `ScriptOver` once the goal
 * is met or the situation has changed. `RunScript` catches that, and the loop in `PlayUntil` then
 * picks the next script. Stray acts and popup scripts run nested inside such a step, so the script
 * beneath them only sees a step that took longer.
 */
#include "drive/player/Player.h"

#include "drive/DriveError.h"
#include "drive/Driver.h"
#include "drive/player/Fallback.h"
#include "engine/flow/Time.h"
#include "engine/ui/UiQuery.h"

namespace {

/// Thrown through a script to end it. It is no `std::exception`, so that nothing else catches it.
struct ScriptOver {};

// Compared after each step to tell whether the running script is over. The number is part of it,
// so two phases of the same name in a row count as two situations.
std::string Situation() {
    const auto phase = GameProbe::Phase();
    return phase ? fmt::format("{} (phase {})", *phase, GameProbe::PhaseNumber() + 1) : GameProbe::Screen();
}

Script ScriptForNow() {
    const auto phase = GameProbe::Phase();
    if (const Script* script = phase ? PhaseScript::Find(*phase) : ScreenScript::Find(GameProbe::Screen()))
        return *script;
    return phase ? Fallback::PlayPhase : Fallback::PlayScreen;
}

std::string Whereabouts() {
    std::string buttons;
    for (const auto& button : UiQuery::ReachableButtons()) buttons += " " + button.name;
    return fmt::format("screen {}, phase {}, time scale {}, buttons:{}", GameProbe::Screen(),
                       GameProbe::Phase().value_or("none"), Time::Scale(), buttons.empty() ? " none" : buttons);
}

}  // namespace

Player::Player(Driver& driver, Style style) : driver(driver), hand(style, [this] { Step(); }) {
    // A random player needs a seed in the options. The step count gives a second player, made
    // later in the same run, other dice.
    if (style == Style::Random) mischief.emplace(*driver.CurrentOptions().seed * 7919 + Time::StepCount());
}

void Player::TakePictures(const std::filesystem::path& folder) {
    driver.StartDisplay();
    photographer.emplace(driver, folder);
}

LevelReport Player::Cook() {
    // The result screen would meet the goal below at once, so that level is first played to its
    // end.
    if (GameProbe::Screen() == "ORDER_RESULT") PlayLevel();
    return PlayUntil([this] { return report.served; });
}

LevelReport Player::PlayLevel() {
    return PlayUntil([this] { return report.served && GameProbe::Screen() == "START_GAME"; });
}

LevelReport Player::PlayUntil(std::function<bool()> isDone) {
    goal = std::move(isDone);
    report = {};
    hand.ForgetErrands();
    // A pointer still held from before is let go first. This step goes straight to the driver: it
    // is not counted, and cannot throw `ScriptOver` where nothing would catch it.
    if (Input::Pointer(InputLayer::Console).held) {
        Input::PostPointerUp();
        driver.Step();
    }
    Observe();
    while (!goal()) RunScript();
    // Takes no step, so the game stays at the moment when the goal was met.
    hand.Lift();
    return report;
}

void Player::RunScript() {
    situation = Situation();
    // `ScriptOver` thrown out of `Interrupt` skips the line that clears its flag, so both are
    // cleared here.
    inPopup = inMischief = false;
    try {
        hand.SetDown(false);
        // The step between two runs lets the game go on even when the script returns at once.
        for (const Script script = ScriptForNow();; hand.Step()) script(hand);
    } catch (const ScriptOver&) {
        // The next script takes over.
    } catch (const DriveError&) {
        throw;
    } catch (const std::exception& error) {
        throw DriveError("the script for {} failed in level {}: {}", situation, report.level, error.what());
    }
}

void Player::Step() {
    driver.Step();
    ++report.steps;
    if (driver.HasQuit()) throw DriveError("the game quit in level {}, at {}", report.level, situation);
    Observe();
    // Comes after `Observe`, since goals read the report.
    if (goal() || Situation() != situation) throw ScriptOver();
    if (report.steps > StepsIn(MostSecondsPerLevel)) {
        throw DriveError("level {} took over {} s: {}", report.level, MostSecondsPerLevel, Whereabouts());
    }

    // A stray act is not interrupted by anything, but a popup's script can still be interrupted by
    // a stray act.
    if (inMischief) return;
    if (mischief && mischief->IsDue()) Interrupt(inMischief, [this] { mischief->Make(hand); });
    if (inPopup || !PopupScript::FindUp()) return;
    Interrupt(inPopup, [this] {
        while (const Script* script = PopupScript::FindUp()) {
            (*script)(hand);
            hand.SetDown(false);
        }
    });
}

void Player::Observe() {
    report.Observe();
    if (photographer && !goal()) photographer->Observe(report);
}

// Lifts the finger for the act, then puts it back where it was. `busy` is set before `Release` and
// cleared after `Press` because both step the game, and would otherwise start the same
// interruption again.
void Player::Interrupt(bool& busy, const std::function<void()>& act) {
    const bool wasDown = hand.IsDown();
    const Vec2 position = hand.Position();
    busy = true;
    hand.Release();
    act();
    if (wasDown) hand.Press(position);
    busy = false;
}
