#include "game/core/level/ABManager.h"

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
    if (DebugVersion() > 0) {
        version = ABVersion(DebugVersion());
        SetDebugVersion(0);
        return;
    }
    const int index = MoxKit::gameConfig().ABVerison;
    version = index >= 0 && index < VersionCount ? ABVersion(1 << index) : ABVersion::A;
}
