/*
 * Records the node's path as ageing points and draws them as a ribbon. Each step drops points
 * older than `time` and, while emitting, adds one once the node has moved far enough from the
 * newest. `Submit` works on a copy that it extends to the node's present place, so the ribbon
 * stays attached between recorded points.
 */
#include "engine/particles/TrailRenderer.h"

#include "engine/flow/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

void TrailRenderer::OnDisable() {
    Clear();
}

void TrailRenderer::OnLateUpdate() {
    Simulate(realTime ? Time::RealDelta() : Time::Delta());
}

void TrailRenderer::Simulate(float seconds) {
    for (Point& point : points) point.age += seconds;
    std::erase_if(points, [this](const Point& point) { return point.age > time; });
    if (!emitting) return;

    const Point head = Head();
    if (points.empty() || (head.position - points.back().position).ToVec3().Length() > minVertexDistance) {
        points.push_back(head);
    }
}

void TrailRenderer::Submit(DrawList& list) {
    if (points.empty() || !SharedMaterial()) return;
    std::vector<Point> ribbon = points;
    if (const Point head = Head(); emitting && head.position != ribbon.back().position) ribbon.push_back(head);
    if (ribbon.size() < 2) return;

    // Vertices are relative to the newest point, which keeps them precise far from the world's
    // origin.
    const DVec3 origin = ribbon.back().position;
    const Vec3 eye = (DVec3::From(list.EyePosition()) - origin).ToVec3();
    const int last = int(ribbon.size()) - 1;
    const auto at = [&](int i) { return (ribbon[std::clamp(i, 0, last)].position - origin).ToVec3(); };

    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int i = 0; i <= last; ++i) {
        // Runs from 1 at the oldest point to 0 at the newest; three points give 1, 0.5 and 0. The
        // size check above rules out dividing by zero.
        const float along = 1 - float(i) / last;
        // Square to both the path and the line to the eye. `at` clamps its index, so the end
        // points use their one neighbour.
        const Vec3 side = across ? ribbon[i].across : Vec3::Cross(at(i + 1) - at(i - 1), eye - at(i));
        const Vec3 half = side.Normalized() * (width * widthOverLength.Evaluate(along) / 2);
        const Pixel color = Pixel::From(colorOverLength.Evaluate(along));
        vertices.push_back({at(i) - half, {along, 0}, color});
        vertices.push_back({at(i) + half, {along, 1}, color});
        if (i == last) break;
        // Two triangles join this pair of vertices to the next: for `i` of 1 the indices are 2, 3,
        // 4 and 4, 3, 5.
        for (int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(2 * i + corner);
    }
    list.SetTransform({.origin = origin});
    list.AddTriangles(SharedMaterial(), vertices, indices);
}

TrailRenderer::Point TrailRenderer::Head() const {
    const Affine& toWorld = Self().WorldMatrix();
    return {toWorld.origin, toWorld.Vector(across.value_or(Vec3::Zero))};
}
