#pragma once

#include "engine/Core.h"
#include "engine/console/Console.h"

/// The console's page for tuning the roll's speeds, squashes and punches.
class RollSettings : public ConsoleCommand {
public:
    void Execute() override;
    /// Writes `speeds` into the stages of the running boost, if there is one.
    static void ApplySpeeds();

    /// The roll's speed at each stage.
    static inline auto& speeds = RunStatic<std::array<float, 4>>(std::array<float, 4>{8, 9, 10, 12});

private:
    std::shared_ptr<ConsolePage> settingsView;
};
