/*
 * Parses a JSON file into a value, turning a failure into a log entry and an empty result.
 */
#include "sdk/JsonFile.h"

#include <fstream>

#include "engine/base/Log.h"

std::optional<Json> MoxKit::ReadJsonFile(const std::filesystem::path& file) {
    constexpr int DeepestNesting = 64;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // Throwing here abandons the parse, and the handler below logs it like a syntax error.
        if (depth > DeepestNesting) throw std::runtime_error("nested too deeply");
        return true;
    };
    try {
        std::ifstream stream(file);
        // Without this check an unopened file would be reported as a syntax error in empty input.
        if (!stream) throw std::runtime_error("cannot be read");
        return Json::parse(stream, limitDepth);
    } catch (const std::exception& error) {
        Log::Error("{}: {}", file.string(), error.what());
        return std::nullopt;
    }
}

std::optional<Json> MoxKit::ReadJsonObject(const std::filesystem::path& file) {
    auto document = ReadJsonFile(file);
    if (document && !document->is_object()) {
        Log::Error("{}: expected an object at line 1", file.string());
        return std::nullopt;
    }
    return document;
}
