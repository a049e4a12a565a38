#pragma once

#include "engine/console/Console.h"

// The console's tuning pages for the three mini-games.

class FishCleaningSettings : public ConsoleCommand {
public:
    void Execute() override;
};

class SashimiSettings : public ConsoleCommand {
public:
    void Execute() override;
};

class NigiriSettings : public ConsoleCommand {
public:
    void Execute() override;
};
