#pragma once

namespace FloatRemap {

/// Carries `value` from the range from1..to1 to the range from2..to2, without clamping. It divides first, so it
/// rounds differently from `MathfUtility::Remap`.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

}  // namespace FloatRemap
