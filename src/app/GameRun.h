#pragma once

#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/platform/LogFile.h"

/// The game from launch to quit: its files, the publishing kit, the content and the boot scene. There is one at a
/// time, and each begins with nothing left of the one before.
class GameRun {
public:
    /// Throws `StartupError` when the folder cannot be made or the save is in use.
    explicit GameRun(const Options& options);
    ~GameRun();

    void Step() { engine.Step(); }

private:
    FileLocations files;
    LogFile log;  ///< Outlives the engine, whose end is logged too.
    Engine engine;
};
