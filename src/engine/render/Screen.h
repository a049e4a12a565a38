#pragma once

#include "engine/math/Vec2.h"

/// The play area. Screen space is reference pixels from its bottom left, y up, whatever the window: a window of
/// another shape shows all of it, centred between margins.
namespace Screen {

constexpr float Width = 1080;
constexpr float Height = 1920;
constexpr float Aspect = Width / Height;

/// Whole device pixels from the window's top left.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

/// The size of the window's drawable, in device pixels; 540x960 until set.
void SetWindowSize(int width, int height);
Viewport Window();
/// Where the play area lies in the window.
Viewport PlayArea();
/// Device pixels for one reference pixel.
float PixelScale();
/// From device pixels (top left, y down) to screen space.
Vec2 FromWindow(const Vec2& devicePixels);

}  // namespace Screen
