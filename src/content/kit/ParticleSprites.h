#pragma once

#include "engine/render/Material.h"

/// The pictures that particles wear. All are near white, to be tinted.
enum class ParticleSprite {
    Glow,     ///< A round light that fades to nothing.
    Dot,      ///< A crisp disc.
    Puff,     ///< A plump cloud, shaded below.
    Wisp,     ///< A soft, uneven haze.
    Ring,     ///< Crisp outside, fading inwards.
    Sparkle,  ///< Four thin points.
    Star,     ///< Five round points.
    Paper,    ///< A scrap of confetti.
    Flame,
    Drop,  ///< Glossy, with its head at the top.
    Crumb,
    Heart,
    Bubble,
    Streak,  ///< An upright line, pointed at both ends.
    Rays,    ///< A sunburst.
    Ribbon,  ///< For trails: soft along its top and bottom.
};

namespace ParticleSprites {

TexturePtr TextureOf(ParticleSprite sprite);
/// Unlit and shared.
MaterialPtr MaterialOf(ParticleSprite sprite, BlendMode blend = BlendMode::Transparent);

}  // namespace ParticleSprites
