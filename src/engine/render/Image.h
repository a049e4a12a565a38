#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// An sRGB colour in bytes, with straight alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Clamps each channel to 0..1.
    static Pixel From(const Color& color);
    Color ToColor() const;
    bool operator==(const Pixel&) const = default;
};

/// A picture on the CPU. Row 0 is the top; as a texture, uv (0, 0) is its bottom left.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int width, int height, const Color& fill = {0, 0, 0, 0});

    /// Rasterises SVG text; a size of 0 takes the document's own. Logs an error and gives an empty image on failure.
    static Image FromSvg(std::string_view svg, int width = 0, int height = 0);
    /// Reads a PNG or SVG file; the size applies to SVG. Logs an error and gives an empty image on failure.
    static Image Load(const std::string& file, int width = 0, int height = 0);
    /// False when the file cannot be written.
    [[nodiscard]] bool SavePng(const std::string& file) const;

    bool Empty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Lays another image over this one with its top left at (x, y); what falls outside is dropped.
    void Draw(const Image& other, int x, int y);
    /// Turns it upside down, to or from the row order of GL.
    void FlipRows();
    Image Resized(int newWidth, int newHeight) const;
};
