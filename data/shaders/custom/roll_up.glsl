// Clips a flat sheet along z and winds it into a spiral. RollUp::Map is the same mapping on the processor.
uniform float _RollingActive;
uniform float _RollingNormalize;
uniform float _LenghtCircle;
uniform float _LayerThickness;
uniform float _Radius;
uniform float _AdditveRadius;
// The kept range.
uniform float _RollingBoundsCenterZ;
uniform float _RollingBoundsSizeZ;
uniform float _RollingBoundsMinZ;
uniform float _RollingBoundsMaxZ;
// The whole sheet.
uniform float _ClipBoundsCenterZ;
uniform float _ClipBoundsSizeZ;
uniform float _ClipBoundsMinZ;
uniform float _ClipBoundsMaxZ;
uniform float _MinClipZ;
uniform float _MaxClipZ;

#pragma vertex
float Along(float z, float centre, float size) {
    return size > 0.0 ? clamp((z - centre) / size + 0.5, 0.0, 1.0) : 0.0;
}

vec3 TurnAboutX(vec3 v, float angle) {
    float c = cos(angle);
    float s = sin(angle);
    return vec3(v.x, v.y * c - v.z * s, v.y * s + v.z * c);
}

void Deform(inout Vertex v) {
    if (_RollingActive < 0.5) {
        return;
    }
    float t = Along(v.position.z, _RollingBoundsCenterZ, _RollingBoundsSizeZ);
    float u = Along(v.position.z, _ClipBoundsCenterZ, _ClipBoundsSizeZ);
    if (u < _MinClipZ || u > _MaxClipZ) {
        v.position.y = _LayerThickness * 0.5;
        v.position.z = mix(_ClipBoundsMinZ, _ClipBoundsMaxZ, clamp(u, _MinClipZ, _MaxClipZ));
    }
    if (t > _RollingNormalize || _RollingNormalize == 0.0) {
        return;
    }
    float turns = _RollingBoundsSizeZ * t / _LenghtCircle;
    float angle = 6.2831853 * (_RollingBoundsSizeZ * _RollingNormalize / _LenghtCircle - turns);
    float fromAxis = _Radius + _LayerThickness * turns - v.position.y;
    vec3 axis = vec3(v.position.x, _Radius + _AdditveRadius, mix(_RollingBoundsMinZ, _RollingBoundsMaxZ, _RollingNormalize));
    if (_RollingNormalize == 1.0 && v.normal.y > 0.9) {
        fromAxis = 0.0; // the top faces inwards and is never seen, so it shrinks to a line and costs no pixels
    }
    v.position = axis + TurnAboutX(vec3(0.0, -fromAxis, 0.0), angle);
    v.normal = TurnAboutX(v.normal, angle);
}

#pragma surface
// The end that shows the spiral faces away from the light, and would look dull without some of its own.
void Paint(inout Surface s) {
    s.glow += 0.42 * max(s.normal.x, 0.0);
}
