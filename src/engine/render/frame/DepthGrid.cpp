/*
 * Sets up the projection onto the coarse grid and finds which cells a triangle may touch.
 */
#include "engine/render/frame/DepthGrid.h"

DepthGrid::DepthGrid(const View& view) : nearClip(view.nearClip), depths(Columns * Rows, Math::Infinity) {
    const Vec2 centre = Vec2{Columns, Rows} / 2;
    const Vec2 scale = centre / view.halfSize;
    // Adds the centre times depth, so that after dividing by depth -halfSize.x lands on column 0
    // and halfSize.x on column 40.
    eyeToGrid = Affine{{scale.x, 0, 0}, {0, scale.y, 0}, {centre, 1}, {}} * Affine::TRS({}, view.rotation.Inverse());
}

DepthGrid::Span DepthGrid::SpanOf(Vec3 a, Vec3 b, Vec3 c) const {
    Vec2 low{Math::Infinity, Math::Infinity}, high = -low;
    const auto include = [&](Vec3 corner) {
        low = Vec2::Min(low, corner.XY() / corner.z);
        high = Vec2::Max(high, corner.XY() / corner.z);
    };
    // A corner nearer than the near plane is not divided by its depth; the points where its edges
    // cross the plane stand in for it.
    for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
        if (from.z >= nearClip) include(from);
        if ((from.z >= nearClip) != (to.z >= nearClip))
            include(Math::Mix(from, to, (nearClip - from.z) / (to.z - from.z)));
    }
    // With no point included, `low` stays infinite and the span is empty: a last index of -1 keeps
    // Cover's loops from running.
    if (!(high.x >= 0 && high.y >= 0 && low.x < Columns && low.y < Rows)) return {0, -1, 0, -1};
    low = Vec2::Max(low, Vec2::Zero);
    high = Vec2::Min(high, {Columns - 1, Rows - 1});
    return {static_cast<int>(low.x), static_cast<int>(high.x), static_cast<int>(low.y), static_cast<int>(high.y)};
}
