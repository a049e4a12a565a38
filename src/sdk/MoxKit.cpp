/*
 * Holds the kit's state and starts it up: `init` loads the configuration and the English strings
 * once, and the getters read what it stored. `SetConfigFile` has to come before `init`, which does
 * not look at the path again. The configuration getters return references into the shared state,
 * so `init` changes what they show.
 */
#include "sdk/MoxKit.h"

#include <unordered_map>

#include "engine/base/DataFiles.h"
#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "sdk/Host.h"
#include "sdk/JsonFile.h"

namespace MoxKit {
namespace {

struct State {
    bool initialized = false;
    std::filesystem::path configFile;
    Configuration shipped, current;
    std::unordered_map<std::string, std::string> messages;
};

State& state = RunStatic<State>();

void LoadMessages(const std::string& name) {
    const auto strings = ReadJsonObject(DataFiles::Path(name));
    if (!strings) return;
    for (const auto& [key, text] : strings->items()) {
        if (!text.is_string()) {
            // `emplace` leaves an existing key alone and returns its entry, so the first text
            // loaded stays, and a repeat is an error only if it differs.
            Log::Error("{}: \"{}\" is not a text", name, key);
        } else if (state.messages.emplace(key, text).first->second != text.get<std::string>()) {
            Log::Error("{}: \"{}\" has another text in another file", name, key);
        }
    }
}

}  // namespace

void SetConfigFile(const std::filesystem::path& file) {
    state.configFile = file;
}

void init(const Config&) {
    if (state.initialized) return;
    // Both copies start equal; the overlay then changes `current` alone, which keeps `shipped` as
    // a fallback.
    state.current = state.shipped = Configuration::Shipped();
    // The file is optional, so its absence is checked here, where the reader would log it as an
    // error.
    if (std::error_code error; std::filesystem::exists(state.configFile, error))
        state.current.Overlay(state.configFile);
    for (const std::string& name : DataFiles::List("strings/en", ".json")) LoadMessages(name);
    state.initialized = true;
}

bool isInitialized() {
    return state.initialized;
}

float initProgress() {
    return state.initialized ? 1 : 0;
}

const MoxKitGameConfig& gameConfig() {
    return state.current.game;
}

const MoxKitGameConfig& shippedGameConfig() {
    return state.shipped.game;
}

const SdkSettings& sdkSettings() {
    return state.current.sdk;
}

std::string storeUrl() {
    const std::string& host = state.current.sdk.store_host;
    // The setting holds a bare host name; the scheme and path are added here.
    return host.empty() ? "" : "https://" + host + "/store/apps/details?id=com.quorvel.app";
}

bool hasMessage(const std::string& key) {
    return state.messages.contains(key);
}

std::string message(const std::string& key) {
    const auto found = state.messages.find(key);
    return found == state.messages.end() ? std::string() : found->second;
}

}  // namespace MoxKit
