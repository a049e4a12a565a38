/*
 * Keeps the latest log lines in a bounded queue, which a log sink fills and readers copy out under
 * one mutex.
 */
#include "engine/console/RecentLog.h"

namespace {

constexpr size_t MostLines = 150;
constexpr size_t LongestLine = 300;

}  // namespace

RecentLog::~RecentLog() {
    // The sink holds `this`, so it must not outlive the object.
    if (sinkNumber) Log::RemoveSink(*sinkNumber);
}

void RecentLog::Follow() {
    // A second sink would keep each line twice.
    if (sinkNumber) return;
    sinkNumber = Log::AddSink([this](Log::Level level, std::string_view text) {
        const std::lock_guard lock(mutex);
        lines.push_back({level, std::string(text.substr(0, LongestLine))});
        if (lines.size() > MostLines) lines.pop_front();
    });
}

std::vector<RecentLog::Line> RecentLog::Lines() const {
    const std::lock_guard lock(mutex);
    return {lines.begin(), lines.end()};
}
