/*
 * Fits a centred area of fixed proportions into the window and maps window points to its units.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace Screen {
namespace {

Viewport window{0, 0, 540, 960};

}  // namespace

void SetWindowSize(int width, int height) {
    window = {0, 0, std::max(width, 1), std::max(height, 1)};
}

Viewport Window() {
    return window;
}

float PixelScale() {
    // The smaller ratio wins, so both sides fit and the spare room falls on the other axis.
    return std::min(static_cast<float>(window.width) / Width, static_cast<float>(window.height) / Height);
}

Viewport PlayArea() {
    const int width = std::max(1, Math::RoundToInt(Width * PixelScale()));
    const int height = std::max(1, Math::RoundToInt(Height * PixelScale()));
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

Vec2 FromWindow(const Vec2& devicePixels) {
    const Viewport area = PlayArea();
    const Vec2 fraction = (devicePixels - Vec2(area.x, area.y)) / Vec2(area.width, area.height);
    // Flips y, so the area's top edge gives Height. Points outside are not clamped.
    return {fraction.x * Width, (1 - fraction.y) * Height};
}

}  // namespace Screen
