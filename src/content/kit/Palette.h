/*
 * Fixes the colours and gloss levels that models, textures and effects draw on, as compile-time
 * constants. Some names are defined from others, so a name must stay below the one it copies.
 * Since the values sit in a header, changing one means rebuilding whatever includes it.
 */
#pragma once

#include "engine/math/Color.h"

/// The game's colours. There is no pure black and no grey: use `Ink` and `Steel`.
namespace Palette {

// The room.
constexpr Color Counter = Color::Hex(0xEDBE80), Grain = Color::Hex(0xCF9659), DarkWood = Color::Hex(0x9A5B34);
constexpr Color Wall = Color::Hex(0x7FD6C8), Wainscot = Color::Hex(0x2FA39A), Paper = Color::Hex(0xFFF1CF);
constexpr Color Indigo = Color::Hex(0x27407A), LanternRed = Color::Hex(0xF0483E), Gold = Color::Hex(0xFFD23F);
constexpr Color Bamboo = Color::Hex(0xD9C06A), Porcelain = Color::Hex(0xFDFBF7), Steel = Color::Hex(0xC3D3E3);

// Food.
constexpr Color Rice = Color::Hex(0xFFF8EC), Nori = Color::Hex(0x1F3B2C), Soy = Color::Hex(0x4A2412);
constexpr Color Salmon = Color::Hex(0xFF7F50), SalmonFat = Color::Hex(0xFFE0CC), Tuna = Color::Hex(0xE0434F);
constexpr Color Avocado = Color::Hex(0x9BCB4A), Cucumber = Color::Hex(0x4FA645), Wasabi = Color::Hex(0x93C83E);
constexpr Color Egg = Color::Hex(0xFFD04A), Roe = Color::Hex(0xFF6A1F), Ginger = Color::Hex(0xFFB0A6);
constexpr Color Tea = Color::Hex(0xA9C23F), Chocolate = Color::Hex(0x6B3A22), Cream = Color::Hex(0xFFF0D4);

// The interface.
constexpr Color Ink = Color::Hex(0x3A2A26), Panel = Color::Hex(0xFFF8EC);
constexpr Color Go = Color::Hex(0x55C94D), GoLip = Color::Hex(0x2E8F3A), Quiet = Color::Hex(0x3F63B8);

// Toy colours for props and clothes.
constexpr Color White = Color::Hex(0xFFFDF8), Red = LanternRed, Orange = Color::Hex(0xFF9433);
// Teal copies Wainscot, as Red copies LanternRed, so recolouring the room also recolours the props
// that use these names.
constexpr Color Yellow = Color::Hex(0xFFBE21), Green = Color::Hex(0x4DB85A), Teal = Wainscot;
constexpr Color Sky = Color::Hex(0x6EC3F5), Blue = Color::Hex(0x3D7FE0), Purple = Color::Hex(0x8E62D1);
constexpr Color Pink = Color::Hex(0xFF8FB3), Brown = Color::Hex(0x7A4A2E), Charcoal = Color::Hex(0x35364A);

}  // namespace Palette

/// How shiny things are, for `Shape::Paint`.
namespace Gloss {

// Levels run from 0, dull, to 1, full shine. Materials built with gloss 1 leave these figures
// unchanged when the two are multiplied: Fish stays at 0.8.
constexpr float Cloth = 0.1f, Rice = 0.15f, Skin = 0.2f, Wood = 0.2f, Plastic = 0.5f, Ceramic = 0.7f;
constexpr float Fish = 0.8f, Metal = 0.9f, Liquid = 1;

}  // namespace Gloss
