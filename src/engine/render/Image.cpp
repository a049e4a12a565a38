/*
 * Decodes picture files and SVG text into RGBA pixels on the CPU, and layers, flips, resizes and
 * saves them. Both loading paths end in FromSurface, which copies SDL's surface into an image, or
 * logs and gives an empty one. Blending and resizing go through premultiplied colours and return
 * to straight alpha at the end, so that the colour stored in clear pixels does not bleed into
 * their neighbours.
 */
#include "engine/render/Image.h"

#include "engine/base/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. The test is written as `value > 0` so
// that NaN, like a negative value, gives 0 and never reaches the cast.
std::uint8_t ToByte(float value) {
    return value > 0 ? static_cast<std::uint8_t>(std::min(value, 1.f) * 255 + 0.5f) : 0;
}

Color Premultiplied(const Pixel& pixel) {
    const Color color = pixel.ToColor();
    return color.WithAlpha(1) * color.a;
}

// Clear pixels have no colour to recover, so they become all zero instead of dividing by zero.
Pixel FromPremultiplied(const Color& color) {
    return color.a > 0 ? Pixel::From((color * (1 / color.a)).WithAlpha(color.a)) : Pixel{};
}

/// Takes over the surface, which is null after a failure.
Image FromSurface(SDL_Surface* loaded, std::string_view what) {
    const SurfacePtr surface(loaded, SDL_FreeSurface);
    // RGBA32 puts the bytes in memory as r, g, b, a on every platform, which is what lets a row be
    // read as Pixels below.
    const SurfacePtr rgba(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!rgba) {
        Log::Error("Cannot read {}: {}", what, SDL_GetError());
        return {};
    }
    Image image(rgba->w, rgba->h);
    // Copied row by row, because a surface's pitch may be larger than its width times 4.
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(rgba->pixels) + y * rgba->pitch);
        std::copy_n(row, image.width, &image.At(0, y));
    }
    return image;
}

/// The rasteriser keeps the document's proportions and rounds up, so its result may need stretching.
Image ReadSvg(SDL_RWops* source, int width, int height, std::string_view what) {
    Image image = FromSurface(source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr, what);
    // The SVG loader leaves the source open. It is closed only after FromSurface has logged, so
    // that closing cannot replace the error text.
    if (source) SDL_RWclose(source);
    if (image.Empty() || width <= 0 || height <= 0) return image;
    // A difference of one pixel is taken as rounding and is cropped or padded, which keeps the
    // edges sharp. Asked for 100 x 50, a result of 101 x 50 loses its last column, while 100 x 80
    // is resampled.
    if (std::abs(image.width - width) > 1 || std::abs(image.height - height) > 1) return image.Resized(width, height);
    Image exact(width, height);
    exact.Draw(image, 0, 0);
    return exact;
}

/// Resamples the rows with a tent filter and turns them into columns; twice gives a resized picture.
std::vector<Color> ResampleAndTranspose(const std::vector<Color>& source, int length, int rows, int newLength) {
    std::vector<Color> result(static_cast<std::size_t>(newLength) * rows);
    const float step = static_cast<float>(length) / static_cast<float>(newLength);
    // The tent is at least one source pixel wide on each side, so enlarging blends neighbours;
    // shrinking widens it so that no source pixel is skipped. From 4 to 2 the step and reach are
    // 2, the first centre is 0.5, and pixels 0, 1 and 2 weigh 1.5, 1.5 and 0.5.
    const float reach = std::max(1.f, step);
    for (int i = 0; i < newLength; ++i) {
        const float centre = (static_cast<float>(i) + 0.5f) * step - 0.5f;
        const int first = std::max(0, Math::CeilToInt(centre - reach));
        const int last = std::min(length - 1, Math::FloorToInt(centre + reach));
        for (int row = 0; row < rows; ++row) {
            Color sum = Color::Clear;
            float total = 0;
            for (int j = first; j <= last; ++j) {
                const float weight = reach - std::abs(static_cast<float>(j) - centre);
                sum = sum + source[row * length + j] * weight;
                total += weight;
            }
            // Dividing by the weights actually used keeps the brightness at the borders, where
            // part of the tent is cut off. Some pixel is always within half a step of the centre,
            // so the total is above 0.
            result[i * rows + row] = sum * (1 / total);
        }
    }
    return result;
}

}  // namespace

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const {
    return Color(r, g, b, a) * (1 / 255.f);
}

Image::Image(int width, int height, const Color& fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, Pixel::From(fill)) {}

Image Image::FromSvg(std::string_view svg, int width, int height) {
    return ReadSvg(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), width, height, "an SVG picture");
}

Image Image::Load(const std::string& file, int width, int height) {
    // The ending is compared with case. Any other file ignores the size.
    if (file.ends_with(".svg")) return ReadSvg(SDL_RWFromFile(file.c_str(), "rb"), width, height, file);
    return FromSurface(IMG_Load(file.c_str()), file);
}

bool Image::SavePng(const std::string& file) const {
    // The surface borrows the pixels without copying them, so it must not outlive this image.
    const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                                width * 4, SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    return !Empty() && surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

void Image::Draw(const Image& other, int x, int y) {
    // The loops cover only the overlap, so x and y may be negative: with x = -3, column 0 takes
    // the other image's column 3.
    for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row) {
        for (int column = std::max(x, 0); column < std::min(x + other.width, width); ++column) {
            const Pixel& top = other.At(column - x, row - y);
            Pixel& under = At(column, row);
            // Copying here is more than a shortcut: it keeps the bytes exact, with no rounding
            // through floats.
            if (top.a == 255 || under.a == 0) {
                under = top;
            } else if (top.a > 0) {
                const Color over = Premultiplied(top);
                under = FromPremultiplied(over + Premultiplied(under) * (1 - over.a));
            }
        }
    }
}

void Image::FlipRows() {
    // With an odd height the middle row stays: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

Image Image::Resized(int newWidth, int newHeight) const {
    Image result(newWidth, newHeight);
    if (Empty() || result.Empty()) return result;
    std::vector<Color> colors(pixels.size());
    std::ranges::transform(pixels, colors.begin(), Premultiplied);
    // Each pass changes one axis and swaps the two, so the second restores the orientation. From 4
    // x 3 to 2 x 6, the first leaves 2 rows of 3 and the second 6 rows of 2.
    colors = ResampleAndTranspose(colors, width, height, newWidth);
    colors = ResampleAndTranspose(colors, height, newWidth, newHeight);
    std::ranges::transform(colors, result.pixels.begin(), FromPremultiplied);
    return result;
}
