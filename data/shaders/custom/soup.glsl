// The surface of a soup: drops of oil from the texture, and up to eight ring waves.
uniform float _Diameter; // of the mesh
uniform float _WaveAmplitude1, _Distance1, _OffsetX1, _OffsetZ1;
uniform float _WaveAmplitude2, _Distance2, _OffsetX2, _OffsetZ2;
uniform float _WaveAmplitude3, _Distance3, _OffsetX3, _OffsetZ3;
uniform float _WaveAmplitude4, _Distance4, _OffsetX4, _OffsetZ4;
uniform float _WaveAmplitude5, _Distance5, _OffsetX5, _OffsetZ5;
uniform float _WaveAmplitude6, _Distance6, _OffsetX6, _OffsetZ6;
uniform float _WaveAmplitude7, _Distance7, _OffsetX7, _OffsetZ7;
uniform float _WaveAmplitude8, _Distance8, _OffsetX8, _OffsetZ8;

#pragma surface
// The slope of one wave along the world's x and z. The offset leads from its middle to the pivot, in 2.5ths of the mesh.
vec2 Ring(vec2 at, vec2 offset, float radius, float amplitude) {
    vec2 away = at + offset * (_Diameter / 2.5);
    float reach = length(away) + 0.001;
    float across = clamp((reach - radius) * 2.2, -1.0, 1.0);
    float envelope = 1.0 - across * across;
    return away * (across * envelope * envelope * amplitude * 0.11 / reach);
}

void Paint(inout Surface s) {
    vec2 at = s.fromPivot.xz;
    vec2 slope =
        Ring(at, vec2(_OffsetX1, _OffsetZ1), _Distance1, _WaveAmplitude1) +
        Ring(at, vec2(_OffsetX2, _OffsetZ2), _Distance2, _WaveAmplitude2) +
        Ring(at, vec2(_OffsetX3, _OffsetZ3), _Distance3, _WaveAmplitude3) +
        Ring(at, vec2(_OffsetX4, _OffsetZ4), _Distance4, _WaveAmplitude4) +
        Ring(at, vec2(_OffsetX5, _OffsetZ5), _Distance5, _WaveAmplitude5) +
        Ring(at, vec2(_OffsetX6, _OffsetZ6), _Distance6, _WaveAmplitude6) +
        Ring(at, vec2(_OffsetX7, _OffsetZ7), _Distance7, _WaveAmplitude7) +
        Ring(at, vec2(_OffsetX8, _OffsetZ8), _Distance8, _WaveAmplitude8);
    s.normal = normalize(vec3(slope.x, 1.0, slope.y));
    vec2 onDisc = s.objectPosition.xz / max(_Diameter, 1.0);
    vec4 oil = MainTexture(onDisc + 0.5 + slope * 0.02);
    s.albedo = mix(s.albedo, oil.rgb, oil.a);
    s.albedo *= 1.04 - dot(onDisc, onDisc) * 0.6 + slope.x * 0.25;
    s.gloss = 1.0;
}
