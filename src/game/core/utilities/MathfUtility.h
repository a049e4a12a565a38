#pragma once

namespace MathfUtility {

/// Carries `value` from one range to another, without clamping.
constexpr float Remap(float value, float minFrom, float maxFrom, float minTo, float maxTo) {
    return (value - minFrom) * (maxTo - minTo) / (maxFrom - minFrom) + minTo;
}

}  // namespace MathfUtility
