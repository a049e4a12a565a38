// A column of liquid whose white vertices, the rim and the top, swell when it is shaken.
uniform float _NoiseMultiplier;
uniform float _TextureScale;
uniform float _FlowSpeed;

#pragma vertex
void Deform(inout Vertex v) {
    vec2 phase = v.position.xz * _TextureScale + uTime * _FlowSpeed;
    v.position.y += v.color.r * _NoiseMultiplier * 0.08 * (sin(phase.x) + sin(phase.y * 1.3));
    v.color = vec4(1.0);
}
