#pragma once

#include <filesystem>

#include "sdk/MoxKitGameConfig.h"

namespace MoxKit {

/// The member "sdk_settings" of the configuration.
struct SdkSettings {
    int interstitials = 0;  ///< 1: interstitial cards are shown.
    int rewarded = 1;       ///< 1: rewarded cards are offered.
    int consent = 0;        ///< 1: privacy-consent rules apply to the player.
    std::string store_host;
    std::string support_url;
};

struct Configuration {
    MoxKitGameConfig game;
    SdkSettings sdk;

    /// `data/config/config.json`, and each file of `data/config/tables` as the table of that name.
    static Configuration Shipped();

    /// Lays a file over these values, member by member. A table may be JSON text, plain JSON or null.
    /// A malformed file, or a member of the wrong type, is logged as an error and changes nothing.
    void Overlay(const std::filesystem::path& file);
};

}  // namespace MoxKit
