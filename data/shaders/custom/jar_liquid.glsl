// A frosted jar that shows its liquid up to a level, which stays flat however the jar is turned.
uniform float _FillAmount;  // the level's height above the jar's middle
uniform float _WobbleX;     // its slope along the world's x and z
uniform float _WobbleZ;

#pragma surface
void Paint(inout Surface s) {
    float level = _FillAmount + s.fromPivot.x * _WobbleX + s.fromPivot.z * _WobbleZ;
    float empty = smoothstep(level, level + 0.04, s.fromPivot.y);
    s.albedo = mix(s.albedo, vec3(0.93, 0.97, 1.0), empty * 0.75);
}
