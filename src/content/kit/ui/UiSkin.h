#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

/// The colours of a button, a ribbon or a bar: its face, and the darker lip under it.
struct Tone {
    Color face, lip;

    /// Green goes on, gold costs, blue is quiet, red closes or warns, muted cannot be used.
    static const Tone Green, Gold, Blue, Red, Orange, Teal, Purple, Pink, Wood, Cream, Muted;

    /// What is written on the face.
    Color Ink() const;
};

inline constexpr Tone Tone::Green{Color::Hex(0x55C94D), Color::Hex(0x2E8F3A)};
inline constexpr Tone Tone::Gold{Color::Hex(0xFFB41F), Color::Hex(0xBF6C0E)};
inline constexpr Tone Tone::Blue{Color::Hex(0x3F63B8), Color::Hex(0x27407A)};
inline constexpr Tone Tone::Red{Color::Hex(0xF0483E), Color::Hex(0xAE2A2E)};
inline constexpr Tone Tone::Orange{Color::Hex(0xFF8A4C), Color::Hex(0xC7522A)};
inline constexpr Tone Tone::Teal{Color::Hex(0x3BBBAE), Color::Hex(0x217E78)};
inline constexpr Tone Tone::Purple{Color::Hex(0xA55BF0), Color::Hex(0x6A35B8)};
inline constexpr Tone Tone::Pink{Color::Hex(0xFF7FA5), Color::Hex(0xC94873)};
inline constexpr Tone Tone::Wood{Color::Hex(0xCF9659), Color::Hex(0x9A5B34)};
inline constexpr Tone Tone::Cream{Color::Hex(0xFFF8EC), Color::Hex(0xE3C9A0)};
inline constexpr Tone Tone::Muted{Color::Hex(0xC4AE95), Color::Hex(0x96806A)};

namespace UiColor {

constexpr Color Ink = Color::Hex(0x3A2A26);
constexpr Color SoftInk = Color::Hex(0x9A6B4C);
constexpr Color Cream = Color::Hex(0xFFF8EC);
constexpr Color Well = Color::Hex(0xF3E2C4);  ///< A sunken area of a panel.
constexpr Color Gold = Color::Hex(0xFFD23F);
constexpr Color Night = Color::Hex(0x1E2447);  ///< What a shade dims towards.

}  // namespace UiColor

/// The shapes of the interface, as sprites that stretch. Equal arguments give the same sprite.
namespace UiSkin {

/// The share of a button's height that is lip and shadow.
constexpr float ButtonFoot = 0.14f;

/// Stretches sideways.
SpritePtr Button(Tone tone, float height);
SpritePtr RoundButton(Tone tone);
/// A card with a lip and a shadow.
SpritePtr Panel(Tone tone = Tone::Cream, float radius = 60);
/// White, for tinting.
SpritePtr Rounded(float radius);
/// The white outline of a rounded rectangle, to mark what is chosen.
SpritePtr Frame(float radius, float thickness);
/// The glossy filling of a bar; stretches sideways.
SpritePtr BarFill(Tone tone, float height);
/// A banner with folded ends, 170 high; stretches sideways.
SpritePtr Ribbon(Tone tone);
/// The tip under a cream speech bubble.
SpritePtr BubbleTail();
/// An upright blend of two colours.
SpritePtr Gradient(Color top, Color bottom);

}  // namespace UiSkin
