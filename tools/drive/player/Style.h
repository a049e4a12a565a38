#pragma once

#include <string>

enum class Style {
    Good,    ///< Plays well, takes offers and spends.
    Poor,    ///< Does the least that gets on, and declines all it can.
    Random,  ///< `Poor`, with stray taps, drags and back presses mixed in by the player.
};

/// Throws `DriveError` for anything but "good", "poor" and "random".
Style StyleNamed(const std::string& name);
