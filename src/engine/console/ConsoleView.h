#pragma once

#include "engine/console/ConsolePage.h"
#include "engine/console/RecentLog.h"

/// What the console shows in one step.
struct ConsoleView {
    std::vector<std::string> commands;
    ConsolePage* page = nullptr;  ///< Shown in place of the commands.
    std::vector<RecentLog::Line> log;
    std::function<void()> goBack;

    /// Lays out the widgets and answers what the player asked for, if anything. The caller does that afterwards,
    /// because it may change the page.
    std::function<void()> Show() const;
};
