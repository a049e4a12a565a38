/*
 * Puts pictures on the GPU when they are first bound and drops them again once they have gone
 * unbound. Bind makes or reuses a texture's GpuTexture, uploads when the version numbers differ
 * and stamps it with the frame counter. EndFrame advances that counter and at intervals sweeps the
 * list of uploaded textures, comparing stamps with it, so it has to be called once per frame. A
 * released texture stays attached to its owner with a dead name, which the next Bind notices and
 * replaces.
 */
#include "engine/render/gl/GpuTexture.h"

#include "engine/base/FreedMemory.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

namespace {

/// About ten seconds. A screen that comes back sooner finds its pictures still there.
constexpr unsigned FramesKeptUnbound = 600;
constexpr unsigned FramesBetweenReleases = 60;
// Counted in picture texels: 1 << 20 is 1,048,576, as much as one picture of 1024 by 1024.
constexpr std::size_t TexelsReleasedBeforeGivingBack = 1 << 20;

std::uint64_t frame = 1;
// Weak pointers, so that the list keeps no texture alive; expired entries go at the next sweep.
std::vector<std::weak_ptr<GpuTexture>> uploaded;
std::size_t releasedTexels = 0;

/// Padded sides are multiples of this, so that the first mipmaps line up exactly with the picture.
constexpr int PaddingStep = 8;

int PaddedSide(int side) {
    // Rounds up to a multiple of 8, then steps past powers of two: 13 becomes 16 and then 24,
    // while 20 becomes 24 at once.
    int padded = (side + PaddingStep - 1) / PaddingStep * PaddingStep;
    while (std::has_single_bit(static_cast<unsigned>(padded))) padded += PaddingStep;
    return padded;
}

int PowerOfTwoSide(int side) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(side)));
}

Pixel Premultiplied(Pixel pixel) {
    const auto scale = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

/// Bottom row first and premultiplied, with the edge repeated out to the size given.
Image ForUpload(const Image& image, int width, int height) {
    Image stored(width, height);
    for (int y = 0; y < height; ++y) {
        // Row 0 takes the picture's last row. Past the picture's height the index stays at 0: with
        // 13 rows stored as 16, rows 13 to 15 repeat the top one. Filtering at the border then
        // mixes in edge colour, not empty texels.
        const Pixel* source = &image.At(0, std::max(image.height - 1 - y, 0));
        Pixel* row = &stored.At(0, y);
        std::transform(source, source + image.width, row, Premultiplied);
        std::fill(row + image.width, row + width, row[image.width - 1]);
    }
    return stored;
}

Image Halved(const Image& image) {
    Image half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    // A side of one texel has no neighbour, so the offset 0 reads the same texel twice and stays
    // inside the image. For an odd side such as 9 the half is 4, and the last column is not read.
    const int across = image.width > 1 ? 1 : 0, down = image.height > 1 ? 1 : 0;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Pixel* top = &image.At(2 * x, 2 * y);
            const Pixel* bottom = &image.At(2 * x, 2 * y + down);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return static_cast<std::uint8_t>(
                    (top->*channel + top[across].*channel + bottom->*channel + bottom[across].*channel + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

void UploadWithMipmaps(Image level) {
    // Goes down to 1 by 1, because a mipmapping filter needs the full chain: 24x16, 12x8, 6x4,
    // 3x2, 1x1.
    for (int index = 0;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
        if (level.width == 1 && level.height == 1) return;
        level = Halved(level);
    }
}

/// Answers the share of the stored texture that the picture takes.
Vec2 Upload(const Image& image, TextureWrap wrap) {
    if (image.Empty()) return Upload(Image(2, 2), wrap);
    const bool repeats = wrap == TextureWrap::Repeat;
    const auto storedSide = repeats ? PowerOfTwoSide : PaddedSide;
    const int width = storedSide(image.width), height = storedSide(image.height);
    // The second call finds sides that are powers of two already, so the recursion ends there and
    // the share is 1 by 1.
    if (repeats && (width != image.width || height != image.height)) return Upload(image.Resized(width, height), wrap);

    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    UploadWithMipmaps(ForUpload(image, width, height));
    // A clamped picture of 13 by 20 is stored as 24 by 24, which gives 13/24 and 20/24.
    return Vec2(image.width, image.height) / Vec2(width, height);
}

}  // namespace

const GpuTexture& GpuTexture::Bind(Texture& texture) {
    if (!texture.gpu || !texture.gpu->name.IsAlive()) {
        texture.gpu = std::make_shared<GpuTexture>();
        uploaded.push_back(texture.gpu);
    }
    GpuTexture& gpu = *texture.gpu;
    glBindTexture(GL_TEXTURE_2D, gpu.name.Id());
    // A new object has version 0, so it uploads as long as the texture's own version is not 0.
    if (gpu.version != texture.version) {
        gpu.share = Upload(texture.Pixels(), texture.Wrap());
        gpu.version = texture.version;
        gpu.texels = static_cast<std::size_t>(texture.Width()) * texture.Height();
        texture.ForgetPixels();
    }
    gpu.lastBound = frame;
    return gpu;
}

void GpuTexture::EndFrame() {
    // With a sweep each 60 frames and a limit of 600, a texture goes 601 to 660 frames after its
    // last bind.
    if (++frame % FramesBetweenReleases == 0) ReleaseUnbound(FramesKeptUnbound);
}

void GpuTexture::ReleaseUnbound(unsigned frames) {
    std::erase_if(uploaded, [frames](const std::weak_ptr<GpuTexture>& weak) {
        const std::shared_ptr<GpuTexture> gpu = weak.lock();
        if (!gpu || !gpu->name.IsAlive()) return true;
        // Zero for `frames` keeps just what was bound since the counter last moved.
        if (frame - gpu->lastBound <= frames) return false;
        gpu->name.Release();
        releasedTexels += gpu->texels;
        return true;
    });
    if (releasedTexels >= TexelsReleasedBeforeGivingBack) {
        releasedTexels = 0;
        FreedMemory::GiveBack();
    }
}
