#pragma once

#include <filesystem>

#include "sdk/Configuration.h"

/// The part of the kit that the program around the game uses.
namespace MoxKit {

/// Names the file that `init` lays over the shipped configuration, if it exists.
void SetConfigFile(const std::filesystem::path& file);
/// Until this is called, events are recorded nowhere.
void SetAnalyticsFile(const std::filesystem::path& file);

const SdkSettings& sdkSettings();
/// Whether an advert or a dialog of the kit covers the game.
bool IsCardShown();
bool IsConsentWithdrawn();

}  // namespace MoxKit
