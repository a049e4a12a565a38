/*
 * Turns a command line into Options and the outcome of a run into an exit code. Each option is a
 * callback that parses its text straight into the Options object and answers whether the text was
 * acceptable; AddOption turns a refusal into a parse error. Main runs the program only after the
 * whole line has been parsed, and catches what either stage throws.
 */
#include "app/Program.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>

#include "engine/base/Version.h"

namespace {

constexpr int SmallestSide = 16, LargestSide = 8192;
constexpr double LatestTime = 253402300799;  // The end of the year 9999.
constexpr int BadOptionExit = 2;

// Accepts the text only if the number uses all of it and lies within the limits, both included.
// "12x" fails because parsing stops before the end, overflow comes back as an error, and "nan"
// fails both comparisons. The number may already be written when the answer is false.
template <class Number>
bool Parse(std::string_view text, Number& number, Number low, Number high) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= low && number <= high;
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a whole number.
bool ParseSize(std::string_view text, Options& options) {
    const size_t cross = text.find('x');
    return cross != text.npos && Parse(text.substr(0, cross), options.width, SmallestSide, LargestSide) &&
           Parse(text.substr(cross + 1), options.height, SmallestSide, LargestSide);
}

void AddOption(CLI::App& parser, const std::string& name, const char* valueName, const char* help,
               const std::string& expected, std::function<bool(const std::string&)> accept) {
    // Captures by copy, since the parser calls this after AddOption has returned.
    const auto take = [=](const std::string& text) {
        if (!accept(text)) throw CLI::ValidationError(name, fmt::format("expected {}, not \"{}\"", expected, text));
    };
    parser.add_option_function<std::string>(name, take, help)->option_text(valueName);
}

// The callbacks refer to the options, so that object must live until parsing is over.
void DescribeOptions(CLI::App& parser, Options& options, bool takesClock) {
    AddOption(parser, "--home", "DIR", "Keep the save, log, analytics and configuration in this folder", "a folder",
              [&](const std::string& text) { return !(options.home = text).empty(); });
    AddOption(parser, "--config", "FILE", "Lay this file over the shipped configuration", "an existing file",
              [&](const std::string& text) { return std::filesystem::is_regular_file(options.config = text); });
    // The emplace makes the seed present before its text is checked. A bad text still never
    // reaches the run, because the refusal throws.
    AddOption(parser, "--seed", "N", "Seed of the game's random source", "a whole number from 0",
              [&](const std::string& text) { return Parse<uint64_t>(text, options.seed.emplace(), 0, UINT64_MAX); });
    AddOption(parser, "--size", "WxH", "Size of the picture in pixels (540x960)",
              fmt::format("WxH with sides from {} to {}", SmallestSide, LargestSide),
              [&](const std::string& text) { return ParseSize(text, options); });
    // Without the clock option the parser does not know "--now" and rejects it like any other
    // unknown option.
    if (!takesClock) return;
    AddOption(parser, "--now", "SECONDS", "Start the clock at this Unix time", "a Unix time in seconds",
              [&](const std::string& text) { return Parse(text, options.now.emplace(), 0.0, LatestTime); });
}

}  // namespace

int Program::Main(int argc, char** argv, const std::function<void(const Options&)>& run) const {
    Options options;
    options.echoLog = true;
    CLI::App parser(description, name);
    parser.set_version_flag("--version", fmt::format("{} {}", name, AppVersion()));
    DescribeOptions(parser, options, takesClock);
    try {
        // The callbacks fill the options during this call, so the run must come after it.
        parser.parse(argc, argv);
        run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too. Their type derives from ParseError,
        // so this handler must stand before that one, or they would be reported as bad options.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", name, error.what());
        return BadOptionExit;
    } catch (const std::exception& error) {
        // Also catches what the run itself throws, such as a StartupError from GameRun.
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}
