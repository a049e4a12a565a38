/*
 * Footer(0, 310) gives a y of 410 while disableAutoBanner is 1, and 310 otherwise.
 */
#include "content/screens/Footer.h"

#include "sdk/MoxKit.h"

Vec2 Footer(float x, float y) {
    constexpr float BannerHeight = 100;
    return {x, y + (MoxKit::gameConfig().disableAutoBanner == 1 ? BannerHeight : 0)};
}
