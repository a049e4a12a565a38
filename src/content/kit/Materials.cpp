/*
 * Makes each shared material on its first request and keeps it in a function-local static, so
 * later calls return the same pointer and a change through one holder shows on everything that
 * uses it. The lit ones take white as their base colour, which leaves the shape's own colours as
 * painted.
 */
#include "content/kit/Materials.h"

#include "content/kit/Textures.h"

namespace Materials {
namespace {

/// Full gloss, because the renderer multiplies it by each vertex's own.
MaterialPtr Plain(TexturePtr texture = nullptr) {
    return Material::Lit(Color::White, 1, std::move(texture));
}

}  // namespace

MaterialPtr Painted() {
    static const MaterialPtr material = Plain();
    return material;
}

MaterialPtr Glowing() {
    // The lambda lets the glow be set once, before the static is first handed out.
    static const MaterialPtr material = [] {
        MaterialPtr glowing = Plain();
        glowing->SetGlow(0.35f);
        return glowing;
    }();
    return material;
}

MaterialPtr Glass() {
    static const MaterialPtr material = [] {
        MaterialPtr glass = Material::Lit(Color::White.WithAlpha(0.4f), 1);
        // Without this blend mode, the 0.4 alpha above would not show as see-through.
        glass->blend = BlendMode::Transparent;
        return glass;
    }();
    return material;
}

MaterialPtr Veil() {
    static const MaterialPtr material = Material::Unlit(Color::White, nullptr, BlendMode::Transparent);
    return material;
}

MaterialPtr Wood() {
    static const MaterialPtr material = Plain(Textures::WoodGrain());
    return material;
}

MaterialPtr Salmon() {
    static const MaterialPtr material = Plain(Textures::SalmonStripes());
    return material;
}

MaterialPtr Rice() {
    static const MaterialPtr material = Plain(Textures::RiceGrains());
    return material;
}

}  // namespace Materials
