#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "engine/base/Log.h"

/// The last lines of the log, from when it is told to follow.
class RecentLog {
public:
    struct Line {
        Log::Level level;
        std::string text;
    };

    ~RecentLog();

    void Follow();
    /// Oldest first.
    std::vector<Line> Lines() const;

private:
    mutable std::mutex mutex;
    std::deque<Line> lines;
    std::optional<int> sinkNumber;
};
