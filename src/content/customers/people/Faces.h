#pragma once

#include <string_view>

#include "engine/model/Shape.h"

enum class Face {
    Calm,
    Happy,
    Laughing,
    Sad,
    Cross,
    Burning,
    Sick,
    Greedy,
    Dizzy,
    Stunned,
    Blissful,
    InLove,
    Disgusted,
    Starry,
    Mime,
    Surprised,
    Scared,
    Smug,
    Count
};

/// Faces fit every head, and are modelled in the head's space.
namespace Faces {

/// The height of the eyes, towards which they close in a blink.
constexpr float EyeLine = -0.25f;

std::string_view Name(Face face);
/// Whether the face has the ordinary `OpenEyes`, which `Features` then leaves out.
bool Blinks(Face face);
Shape Features(Face face);
/// Lowered by `EyeLine`, so that scaling them in y closes them.
Shape OpenEyes(bool withLashes);
/// Huge pleading eyes over a cat's mouth; `pupil` runs from a slit at 0 to round at 1.
Shape CatFace(float pupil);

}  // namespace Faces
