#pragma once

#include "game/core/Singleton.h"
#include "game/core/level/ABVersion.h"

/// Decides the A/B version, once for each scene load.
class ABManager : public Singleton<ABManager> {
public:
    ABVersion Version() const { return version; }

    /// A version forced on the next scene load alone; 0 for none.
    static int DebugVersion();
    static void SetDebugVersion(int flag);

    ABVersion version = ABVersion::A;

protected:
    void Setup() override;
};
