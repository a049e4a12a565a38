/*
 * Converts colours between hue form, sRGB, linear light and packed bytes, leaving alpha out of the
 * sRGB curve.
 */
#include "engine/math/Color.h"

namespace {

float Decode(float part) {
    return part <= 0.04045f ? part / 12.92f : std::pow((part + 0.055f) / 1.055f, 2.4f);
}

float Encode(float part) {
    return part <= 0.0031308f ? part * 12.92f : 1.055f * std::pow(part, 1 / 2.4f) - 0.055f;
}

}  // namespace

Color Color::Hsv(float hue, float saturation, float value) {
    const auto part = [&](float offset) {
        // Hue 120 at full saturation and value gives sectors 1, 5 and 3, hence parts 0, 1 and 0:
        // green.
        const float sector = Math::Repeat(offset + hue / 60, 6);
        return value * (1 - saturation * Math::Clamp01(Math::Min(sector, 4 - sector)));
    };
    return {part(5), part(3), part(1)};
}

Color Color::ToLinear() const {
    return {Decode(r), Decode(g), Decode(b), a};
}

Color Color::ToSrgb() const {
    return {Encode(r), Encode(g), Encode(b), a};
}

uint32_t Color::Packed() const {
    // Clamping stops a part spilling into its neighbour's byte, and the half rounds to nearest:
    // 0.5 becomes 128.
    const auto byte = [](float part) { return uint32_t(Math::Clamp01(part) * 255 + 0.5f); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}
