#pragma once

struct MeshData;

namespace SauceUtility {

/// Finds the two neighbours among `length` evenly spread entries between which `t`, from 0 to 1, lies, and how far
/// it is from the first to the second.
void CalculateTime(int length, float t, int& begin, int& end, float& result);

/// Empties the lists of a tube's mesh, keeping their memory.
void ClearTube(MeshData& mesh);
/// Adds the triangles between the rings of a tube, which has `ringSize` vertices in each.
void JoinRings(MeshData& mesh, int ringSize);

}  // namespace SauceUtility
