#pragma once

#include "engine/console/Console.h"

/// The developer console's page for the drop of a plate.
class PlateSwitcherSettings : public ConsoleCommand {
public:
    void Execute() override;

private:
    std::shared_ptr<ConsolePage> page;
};
