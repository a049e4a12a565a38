#pragma once

#include "content/kit/Palette.h"
#include "engine/model/Shape.h"

namespace Skin {

constexpr Color Fair = Color::Hex(0xFFD9BC), Peach = Color::Hex(0xFFC9A0), Tan = Color::Hex(0xE8AC7A);
constexpr Color Brown = Color::Hex(0xC4854F), Deep = Color::Hex(0x9C6440);

}  // namespace Skin

/// What tells one person from another. It is plain data, so a lambda that captures it keys a shared mesh.
struct Look {
    enum class Sleeves { Long, Short, None, Wide };
    enum class Legwear { Trousers, Shorts, Skirt, Robe };

    Color skin = Skin::Peach;
    Color top = Palette::Yellow;
    Sleeves sleeves = Sleeves::Long;
    Color bottom = Palette::Indigo;
    Legwear legwear = Legwear::Trousers;
    Color shoes = Palette::Brown;
    /// These three are left out while clear. Sleeves then match the top.
    Color sleeveColor = Color::Clear, stripes = Color::Clear, gloves = Color::Clear;
    /// The belly's width, 1 for most.
    float girth = 1;
    /// Hair, hat and glasses, in the head's space.
    Shape (*headwear)() = nullptr;
    /// Collar, buttons and whatever else is on the trunk, in the figure's space.
    Shape (*trimmings)() = nullptr;
};

/// The whole person but the face, at rest and skinned to the skeleton; about 6,000 triangles.
Shape BodyShape(const Look& look);
