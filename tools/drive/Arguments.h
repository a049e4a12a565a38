#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec2.h"

/// The words of a command line, taken from the left. Double quotes hold a word with spaces together.
/// A missing or malformed word throws `DriveError`.
class Arguments {
public:
    explicit Arguments(const std::string& line);

    size_t Remaining() const { return words.size() - taken; }

    std::string Word();
    double Number();
    double Seconds();
    int Count();
    /// X and Y from the top left, as the game's own position from the bottom left.
    Vec2 Position();
    bool OnOrOff();

private:
    std::vector<std::string> words;
    size_t taken = 0;
};
