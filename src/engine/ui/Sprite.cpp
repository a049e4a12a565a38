/*
 * Makes sprites from SVG text or from a finished texture. `Load` keeps them by name, a null for a
 * missing file included, so that is logged once and not looked up again. `TextureAt` sorts
 * densities into steps, three to each doubling, and keeps one painting for each step used.
 */
#include "engine/ui/Sprite.h"

#include "engine/base/DataFiles.h"
#include "engine/render/Texture.h"

namespace {

constexpr float StepsPerDoubling = 3;
constexpr float LeastDensity = 1.f / 16;
constexpr float LargestSide = 2048;
constexpr float DefaultSide = 128;

float RootAttribute(std::string_view svg, std::string_view name) {
    const size_t root = svg.find("<svg");
    // The leading space keeps `stroke-width` from passing for `width`.
    const size_t at = svg.find(fmt::format(" {}=", name), root);
    // Also true when the attribute is missing, as `npos` is the largest value, or when it belongs
    // to a later element.
    if (at >= svg.find('>', root)) return DefaultSide;
    // Skips the space, the equals sign and the quote; `strtof` then stops at the first character
    // that is no number, so `24px` gives 24.
    const float value = std::strtof(svg.data() + at + name.size() + std::string_view(" ='").size(), nullptr);
    return value > 0 ? value : DefaultSide;
}

SpritePtr ReadSprite(std::string_view name) {
    const std::string file = fmt::format("sprites/{}.svg", name);
    if (DataFiles::Exists(file)) return Sprite::FromSvg(DataFiles::Read(file));
    Log::Error("There is no sprite {}", file);
    return nullptr;
}

}  // namespace

SpritePtr Sprite::Load(std::string_view name) {
    static auto& loaded = RunStatic<std::map<std::string, SpritePtr, std::less<>>>();
    auto found = loaded.find(name);
    if (found == loaded.end()) found = loaded.emplace(name, ReadSprite(name)).first;
    return found->second;
}

SpritePtr Sprite::FromSvg(std::string svg, Insets border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->nativeSize = {RootAttribute(svg, "width"), RootAttribute(svg, "height")};
    // Moves the text away, so the size must have been read before.
    sprite->svg = std::make_shared<const std::string>(std::move(svg));
    sprite->border = border;
    return sprite;
}

SpritePtr Sprite::FromTexture(TexturePtr texture) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->nativeSize = texture->Size();
    sprite->fixedTexture = std::move(texture);
    return sprite;
}

const TexturePtr& Sprite::TextureAt(float density) const {
    if (fixedTexture) return fixedTexture;
    const float most = LargestSide / Math::Max(nativeSize.x, nativeSize.y);
    // A density of 1.5 gives log2 0.585, times 3 is 1.755, so step 2, painted at 1.59. The 0.01
    // keeps rounding errors from pushing an exact step up to the next.
    const int step = Math::CeilToInt(std::log2(Math::Clamp(density, LeastDensity, most)) * StepsPerDoubling - 0.01f);
    // Map elements stay in place, so references returned earlier survive new steps.
    TexturePtr& painting = paintings[step];
    if (!painting) {
        const Vec2 texels = Vec2::Max(nativeSize * std::exp2(float(step) / StepsPerDoubling), Vec2::One);
        const int width = Math::RoundToInt(texels.x);
        const int height = Math::RoundToInt(texels.y);
        // Not on a worker: a screen would show with holes for a frame or two.
        painting = Texture::OnDemand(width, height,
                                     [svg = svg, width, height] { return Image::FromSvg(*svg, width, height); });
    }
    return painting;
}
