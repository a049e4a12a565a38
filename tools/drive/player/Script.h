#pragma once

#include "drive/player/Hand.h"

/// How the automatic player gets through one thing. If a script returns before that thing is over, it is run again a
/// step later. A feature adds one by defining a `PhaseScript`, `ScreenScript` or `PopupScript` in a file of its own.
using Script = std::function<void(Hand&)>;

/// Plays the phases whose descriptor has this class name, such as "CutPhaseData".
struct PhaseScript {
    PhaseScript(const std::string& descriptor, Script script);
    /// Null when there is none.
    static const Script* Find(const std::string& descriptor);
};

/// Plays a screen type, such as "ORDER_RESULT", while no phase runs.
struct ScreenScript {
    ScreenScript(const std::string& screen, Script script);
    /// Null when there is none.
    static const Script* Find(const std::string& screen);
};

/// Deals with something that can come up over any phase or screen. The script that it interrupts goes on afterwards.
struct PopupScript {
    /// Of the popups that are up, the one of the highest layer is dealt with first.
    PopupScript(std::function<bool()> isUp, Script script, int layer = 0);
    /// Null when nothing is up.
    static const Script* FindUp();
};
