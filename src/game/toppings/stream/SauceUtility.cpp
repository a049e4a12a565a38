/*
 * Finds neighbours in an evenly spaced list, and clears and indexes the mesh of a tube made of
 * rings.
 */
#include "game/toppings/stream/SauceUtility.h"

#include "engine/render/Mesh.h"

void SauceUtility::CalculateTime(int length, float t, int& begin, int& end, float& result) {
    const float place = (length - 1) * Math::Clamp01(t);
    // With 5 entries, t = 1 gives place 4, capped to neighbours 3 and 4 with a result of 1.
    end = std::min(int(place) + 1, length - 1);
    begin = std::max(end - 1, 0);
    result = place - begin;
}

void SauceUtility::ClearTube(MeshData& mesh) {
    mesh.positions.clear();
    mesh.normals.clear();
    mesh.uvs.clear();
    mesh.indices.clear();
}

void SauceUtility::JoinRings(MeshData& mesh, int ringSize) {
    const int ringCount = int(mesh.positions.size()) / ringSize;
    for (int ring = 0; ring + 1 < ringCount; ++ring) {
        // A ring's last vertex is not joined to its first, so a closed outline needs its first
        // point repeated at the end.
        for (int k = 0; k + 1 < ringSize; ++k) {
            const uint32_t a = ring * ringSize + k;
            const uint32_t b = a + ringSize;
            mesh.indices.insert(mesh.indices.end(), {a + 1, b, a, a + 1, b + 1, b});
        }
    }
}
