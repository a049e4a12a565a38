#pragma once

#include "content/kit/Models.h"
#include "game/customers/EmotionType.h"

namespace Kitchen {

/// A food to chop, described as a round body along z that begins at 0, in the size it has on the board.
struct SaladFood {
    const char* name;
    float length, radius;
    /// The share of `radius` along the share of `length`.
    Curve profile;
    Color skin;
    /// Of the bits that fly from the knife.
    Color juice;
    /// The pattern of a cut, lying flat within a radius of 1.
    Shape (*cut)();
    /// Paints or studs a stretch of the skin; may be null.
    Shape (*dress)(const Shape& skin) = nullptr;
    /// The stalk or leaves at the far end, pointing up from the origin; may be null.
    Shape (*top)() = nullptr;
    /// How many ribs run along it, and how deep they are as a share of the radius.
    int ribs = 0;
    float ribDepth = 0;
    EmotionType emotion = EmotionType::Default;
    /// The name of its dish effect; null when it has none.
    const char* effect = nullptr;
};

const std::vector<SaladFood>& AllSaladFoods();

}  // namespace Kitchen
