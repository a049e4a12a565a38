#pragma once

#include "engine/Core.h"
#include "engine/platform/Device.h"
#include "sdk/MoxKit.h"

/// Switches off the advert surfaces below it on a device with little memory, and reports which way it went.
class AnzuChecMemory : public Component {
public:
    static constexpr int LowMemoryMegabytes = 1024;

protected:
    void OnStart() override {
        const bool isLow = Device::MemoryMegabytes() <= LowMemoryMegabytes;
        MoxKit::trackEarlyEvent("low_memory_anzu_off", isLow ? "1" : "0");
        if (isLow) Self().SetActive(false);
    }
};
