/*
 * Turns the kit's tracking calls into lines of JSON in one file. Each track function packs its
 * arguments into a list for `Record`, which writes them under the function's name.
 * `SetAnalyticsFile` has to come first, since earlier events are dropped rather than queued. The
 * file is shared state: a failed write empties it, and later calls then return at once.
 */
#include "sdk/Analytics.h"

#include <optional>

#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/platform/BoundedFile.h"
#include "sdk/Host.h"
#include "sdk/JsonFile.h"
#include "sdk/MoxKit.h"

namespace MoxKit {
namespace {

// 2 shifted left by 20 bits is 2,097,152 bytes, or 2 MiB.
constexpr size_t MostAnalyticsBytes = 2 << 20;

auto& analyticsFile = RunStatic<std::optional<BoundedFile>>();

}  // namespace

void SetAnalyticsFile(const std::filesystem::path& file) {
    // Replaces an earlier file, so calling this again also resumes recording after a failed write.
    analyticsFile.emplace(file, MostAnalyticsBytes);
}

void Record(const char* event, const std::vector<Argument>& arguments) {
    if (!analyticsFile || IsConsentWithdrawn()) return;
    Json line = {{"event", event}, {"args", Json::array()}};
    for (const Argument& argument : arguments) {
        // Each value keeps its JSON type: a bool, a number, a string, or an object for a map.
        std::visit([&](const auto& value) { line["args"].push_back(value); }, argument);
    }
    // An indent of -1 keeps the event on one line, and `replace` substitutes invalid UTF-8 where
    // the default handler would throw.
    if (!analyticsFile->AppendLine(line.dump(-1, ' ', false, Json::error_handler_t::replace))) {
        analyticsFile.reset();
        Log::Warning("The analytics file cannot be written; no more events are recorded");
    }
}

void trackApplicationLoaded() {
    Record("trackApplicationLoaded");
}

void trackTutorialStep(const std::string& screen, const std::string& step) {
    Record("trackTutorialStep", {screen, step});
}

void trackLevelStarted(const std::string& tag, int level) {
    Record("trackLevelStarted", {tag, level});
}

void trackLevelCompleted(const std::string& tag, int level, int stars) {
    // The values carry no names, so their order is the format: tag "a", level 3 and 2 stars give
    // "args" as ["a", 3, 2].
    Record("trackLevelCompleted", {tag, level, stars});
}

void trackLevelExtraStarted(const std::string& tag) {
    Record("trackLevelExtraStarted", {tag});
}

void trackLevelExtraCompleted(const std::string& tag, int stars) {
    Record("trackLevelExtraCompleted", {tag, stars});
}

void trackChunkStarted(const std::string& name, int number) {
    Record("trackChunkStarted", {name, number});
}

void trackChunkCompleted() {
    Record("trackChunkCompleted");
}

void trackChunkFailed() {
    Record("trackChunkFailed");
}

void trackSoftIncome(int amount, int balanceBefore, const std::string& place) {
    Record("trackSoftIncome", {amount, balanceBefore, place});
}

void trackSoftOutcome(int amount, int balanceBefore, const std::string& place) {
    Record("trackSoftOutcome", {amount, balanceBefore, place});
}

void trackHardIncome(int amount, int balanceBefore, const std::string& place) {
    Record("trackHardIncome", {amount, balanceBefore, place});
}

void trackHardOutcome(int amount, int balanceBefore, const std::string& place) {
    Record("trackHardOutcome", {amount, balanceBefore, place});
}

void trackItem(const std::string& name, int owned, ItemSource source, const CustomData& data) {
    // `Argument` has no enum alternative, so the source goes in as its number, such as 2 for
    // `Ads`.
    Record("trackItem", {name, owned, int(source), data});
}

void trackItemLoss(const std::string& name, int owned, ItemSource source, const CustomData& data) {
    Record("trackItemLoss", {name, owned, int(source), data});
}

void trackRewardedOffer(const std::string& place, const std::string& text, bool eventLimit) {
    Record("trackRewardedOffer", {place, text, eventLimit});
}

void trackEvent(const std::string& name) {
    Record("trackEvent", {name});
}

void trackEvent(const std::string& name, int value) {
    Record("trackEvent", {name, value});
}

void trackEarlyEvent(const std::string& name, const std::string& value) {
    // `Record` does not ask whether `init` has run, but the analytics file must already be set for
    // the event to be kept.
    Record("trackEarlyEvent", {name, value});
}

}  // namespace MoxKit
