/*
 * Splits a line into words once, then hands them out from the left, converting and checking each
 * as it is asked for. The typed readers build on Word, so a word is used up even when its
 * conversion fails.
 */
#include "drive/Arguments.h"

#include <charconv>
#include <iomanip>
#include <sstream>

#include "drive/DriveError.h"
#include "engine/render/Screen.h"

namespace {

// Small enough that Count can convert any accepted number to int without overflow.
constexpr double LargestNumber = 1e9;

}  // namespace

Arguments::Arguments(const std::string& line) {
    std::istringstream stream(line);
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
}

std::string Arguments::Word() {
    if (Remaining() == 0) throw DriveError("a word is missing");
    return words[taken++];
}

double Arguments::Number() {
    const std::string word = Word();
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be a number, so "12abc" is refused. Negating the comparison also refuses
    // NaN, for which <= is false.
    if (error != std::errc() || end != word.data() + word.size() || !(std::abs(number) <= LargestNumber)) {
        throw DriveError("\"{}\" is not a usable number", word);
    }
    return number;
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0) throw DriveError("seconds cannot be negative");
    return seconds;
}

int Arguments::Count() {
    const double count = Number();
    if (count < 0 || count != std::trunc(count)) throw DriveError("{} is not a count", count);
    return int(count);
}

Vec2 Arguments::Position() {
    const double x = Number();
    return {x, Screen::Height - Number()};
}

bool Arguments::OnOrOff() {
    const std::string word = Word();
    if (word != "on" && word != "off") throw DriveError("expected on or off, not \"{}\"", word);
    return word == "on";
}
