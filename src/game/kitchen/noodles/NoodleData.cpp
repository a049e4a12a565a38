/*
 * Builds the outline that is swept along a noodle to form its tube.
 */
#include "game/kitchen/noodles/NoodleData.h"

#include "engine/render/Mesh.h"

void NoodleData::Cirlce(int countSegment) {
    segmentPoints.clear();
    // The inclusive bound repeats the first point: 4 segments give five points, at 0, 90, 180, 270
    // and 360 degrees.
    for (int i = 0; i <= countSegment; ++i) {
        const float degrees = 360.f * float(i) / float(countSegment);
        segmentPoints.emplace_back(Math::SinDeg(degrees), Math::CosDeg(degrees));
    }
}

void NoodleData::Square(Vec2 size) {
    segmentPoints = {-size, {-size.x, size.y}, size, {size.x, -size.y}, -size};
}

void NoodleData::GenerateFromMesh() {
    segmentPoints.clear();
    for (const Vec3 vertex : mesh->Data().positions) segmentPoints.push_back(vertex.XZ());
}
