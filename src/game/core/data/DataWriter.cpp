/*
 * Writes floats and strings as JSON and sets the commas between neighbours.
 */
#include "game/core/data/DataWriter.h"

#include <nlohmann/json.hpp>

void DataWriter::Write(float value) {
    const std::string digits = fmt::format("{}", std::isfinite(value) ? value : 0.f);
    // Keeps a whole float recognisable as one: 3 is written as 3.0, while 1e+20 stays.
    const bool looksWhole = digits.find_first_of(".e") == digits.npos;
    text += looksWhole ? digits + ".0" : digits;
}

void DataWriter::Write(const std::string& value) {
    text += nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Must run before each name or list element, never between a name and its value.
void DataWriter::Separate() {
    if (!text.empty() && text.back() != '{' && text.back() != '[') text += ',';
}
