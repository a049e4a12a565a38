/*
 * Turns a style's name into its value by exact, case-sensitive match; anything else throws.
 */
#include "drive/player/Style.h"

#include "drive/DriveError.h"

Style StyleNamed(const std::string& name) {
    if (name == "good") return Style::Good;
    if (name == "poor") return Style::Poor;
    if (name == "random") return Style::Random;
    throw DriveError("unknown style \"{}\": good, poor or random", name);
}
