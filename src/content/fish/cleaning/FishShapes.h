#pragma once

#include "content/fish/Flesh.h"
#include "content/kit/Models.h"

/// Whole fish and their cuts. A fish hangs by its tail, nose down at y = -8, with its back to +z and a side to +x.
namespace FishShapes {

/// Where the head ends, and where the tail begins.
constexpr float GillY = -4.3f, TailY = 5.2f;
constexpr int ScaleTints = 3;

/// Without its scales.
Shape Whole(FishKind kind);

// The cuts, each in its place in the whole fish. The upper side is +x.
Shape Head(FishKind kind);
Shape UpperSkin(FishKind kind);
Shape UpperFillet(FishKind kind);
/// With the fins and the tail.
Shape Bones(FishKind kind);
Shape LowerFillet(FishKind kind);

/// One scale, rooted at the origin, with its free edge up and its face to +z. Tint 0 is the belly's.
Shape Scale(FishKind kind, int tint);

struct ScalePlace {
    Vec3 position;
    Quat rotation;
    int tint = 0;
};

/// The scales of the +x side.
std::vector<ScalePlace> ScalePlaces(FishKind kind);

/// The whole fish in one piece, with its scales.
Shape Scaled(FishKind kind);

}  // namespace FishShapes
