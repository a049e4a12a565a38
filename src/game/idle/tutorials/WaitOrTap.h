#pragma once

#include "engine/Core.h"
#include "engine/platform/Input.h"

/// A wait for reading a hint: some seconds, or until the pointer goes down.
inline Suspension WaitOrTap(float seconds) {
    return While([start = Time::RealNow(), seconds] {
        const double waited = Time::RealNow() - start;
        return waited == 0 || (waited < seconds - Time::Tolerance && !Input::Pointer().pressed);
    });
}
