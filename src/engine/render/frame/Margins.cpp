#include "engine/render/frame/Margins.h"

#include "engine/base/DataFiles.h"

#include <algorithm>

namespace Margins {
namespace {

/// One repeat of the cloth, in reference pixels.
constexpr Vec2 TileSize{144, 72};

/// A stripe of the rail, as far as `end` reference pixels from the play area.
struct Stripe {
    float end;
    Color color;
};
constexpr Stripe Rail[] = {{4, Color::Hex(0x5C3420)},
                           {9, Color::Hex(0xB9784A)},
                           {22, Color::Hex(0x9A5B34)},
                           {27, Color::Hex(0x7A4527)},
                           {31, Color::Hex(0xE8B84A)}};
/// The rail's shadow on the cloth fades out at this distance.
constexpr float ShadowEnd = 80;
constexpr Color Shadow = Color::Hex(0x101A38).WithAlpha(0.6f);

/// What lies over the cloth at a distance from the play area.
Color Trim(float distance) {
    for (const Stripe& stripe : Rail) {
        if (distance < stripe.end) return stripe.color;
    }
    const float depth = Math::InverseLerp(ShadowEnd, std::rbegin(Rail)->end, distance);
    return Shadow.WithAlpha(Shadow.a * depth * depth);
}

/// In device pixels; 0 for a pixel that touches the area.
int DistanceTo(const Screen::Viewport& area, int x, int y) {
    return std::max({area.x - 1 - x, x - area.x - area.width, area.y - 1 - y, y - area.y - area.height});
}

Image Cloth() {
    const auto side = [](float length) { return std::max(1, Math::RoundToInt(length * Screen::PixelScale())); };
    // Reduced from a larger picture, which hides the seam that rounding would leave.
    const int width = side(TileSize.x), height = side(TileSize.y);
    return Image::FromSvg(DataFiles::Read("margin.svg"), 4 * height, 2 * height).Resized(width, height);
}

}  // namespace

std::vector<Screen::Viewport> Areas() {
    const Screen::Viewport window = Screen::Window(), play = Screen::PlayArea();
    const int right = play.x + play.width, bottom = play.y + play.height;
    std::vector<Screen::Viewport> areas{{0, 0, play.x, window.height},
                                        {right, 0, window.width - right, window.height},
                                        {0, 0, window.width, play.y},
                                        {0, bottom, window.width, window.height - bottom}};
    std::erase_if(areas, [](const Screen::Viewport& area) { return area.width <= 0 || area.height <= 0; });
    return areas;
}

Image Paint() {
    const Screen::Viewport play = Screen::PlayArea();
    const float scale = Screen::PixelScale();
    const Image cloth = Cloth();
    Image picture(Screen::Window().width, Screen::Window().height);
    for (const Screen::Viewport& area : Areas()) {
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x) {
                Pixel& pixel = picture.At(x, y) = cloth.At(x % cloth.width, y % cloth.height);
                const float distance = float(DistanceTo(play, x, y)) / scale;
                if (distance >= ShadowEnd) continue;
                const Color trim = Trim(distance);
                pixel = Pixel::From(Color::Lerp(pixel.ToColor(), trim.WithAlpha(1), trim.a));
            }
        }
    }
    return picture;
}

}  // namespace Margins
