// Hides what lies above a point in the world.
uniform vec4 _CutPlanePos;

#pragma surface
void Paint(inout Surface s) {
    if (s.worldPosition.y > _CutPlanePos.y) {
        discard;
    }
}
