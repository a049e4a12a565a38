#pragma once

#include "drive/player/LevelReport.h"
#include "drive/player/Mischief.h"
#include "drive/player/Photographer.h"
#include "drive/player/Script.h"

/// Plays the game from wherever it stands, by running the script of each phase, screen and popup that comes up.
/// It throws `DriveError`, saying where, when a level takes too long.
class Player {
public:
    static constexpr int MostSecondsPerLevel = 600;

    Player(Driver& driver, Style style);
    Player(const Player&) = delete;

    /// From now on, writes a PNG of each phase and screen into this folder.
    void TakePictures(const std::filesystem::path& folder);

    /// Plays until the result screen shows.
    LevelReport Cook();
    /// Plays until an order has been served and the start screen is back.
    LevelReport PlayLevel();
    /// Plays until the condition holds, for instance until a phase begins.
    LevelReport PlayUntil(std::function<bool()> isDone);

private:
    void RunScript();
    /// Steps the game for the hand, and unwinds the script when its phase or screen is over.
    void Step();
    void Observe();
    void Interrupt(bool& busy, const std::function<void()>& act);

    Driver& driver;
    Hand hand;
    std::optional<Mischief> mischief;
    std::optional<Photographer> photographer;
    std::function<bool()> goal;
    LevelReport report;
    std::string situation;  ///< What the running script is for.
    bool inPopup = false, inMischief = false;
};
