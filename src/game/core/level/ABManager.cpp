#include "game/core/level/ABManager.h"

#include <bit>

#include "engine/platform/Prefs.h"
#include "sdk/MoxKit.h"

namespace {

constexpr const char* DebugVersionKey = "DebugVersion";
constexpr int VersionCount = 5;

}  // namespace

int ABManager::DebugVersion() {
    return Prefs::GetInt(DebugVersionKey);
}

void ABManager::SetDebugVersion(int flag) {
    Prefs::SetInt(DebugVersionKey, flag);
}

void ABManager::Setup() {
    const int forced = DebugVersion();
    if (forced != 0) SetDebugVersion(0);
    // Only one version at a time is ever forced; any other number would leave every phase out.
    if (std::has_single_bit(unsigned(forced)) && forced <= int(ABVersion::E)) {
        version = ABVersion(forced);
        return;
    }
    if (forced != 0) Log::Warning("Ignoring the forced version {}", forced);
    const int index = MoxKit::gameConfig().ABVerison;
    version = index >= 0 && index < VersionCount ? ABVersion(1 << index) : ABVersion::A;
}
