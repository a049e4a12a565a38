/*
 * Places a piece at the grid position of its cell, which it asks of the environment above it, and
 * reports the world bounds of a piece's mesh.
 */
#include "game/core/world/EnvironmentObject.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/world/Environment.h"

Environment* EnvironmentObject::ParentEnvironment() const {
    return Self().GetInParents<Environment>();
}

void EnvironmentObject::UpdatePosition() {
    const Environment* environment = ParentEnvironment();
    // Without an environment above it, the piece goes to its parent's origin.
    Self().SetLocalPosition(environment ? environment->GetPosition(anchorPosition) : Vec3::Zero);
}

Bounds EnvironmentObjectPart::OriginalBounds() const {
    return Self().Require<MeshRenderer>().WorldBounds();
}
