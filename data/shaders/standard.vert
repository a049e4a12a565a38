// The vertex stage of every draw. "Eye space" is the world moved so that the camera is at its origin.
// Switches: LIT, TEXTURED, SHADOWED, DEPTH_ONLY, DEFORM and PAINT (a custom snippet's two halves).

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormalGloss;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
// The rows of the object-to-eye matrix, for each instance.
layout(location = 4) in vec4 aRow0;
layout(location = 5) in vec4 aRow1;
layout(location = 6) in vec4 aRow2;

uniform mat4 uEyeToClip;
uniform mat4 uEyeToShadow;
uniform float uShadowNormalOffset;
uniform vec4 _MainTex_ST;

out vec4 vColor;
out vec4 vNormalGloss;
out vec3 vPosition;
out vec3 vShadow;
out vec2 vUv;
#ifdef PAINT
out vec3 vObjectPosition;
out vec3 vFromPivot;
#endif

struct Vertex {
    vec3 position;
    vec3 normal;
    vec2 uv;
    vec4 color;
};

vec3 Pivot() {
    return vec3(aRow0.w, aRow1.w, aRow2.w);
}

vec3 ToWorldVector(vec3 v) {
    return vec3(dot(aRow0.xyz, v), dot(aRow1.xyz, v), dot(aRow2.xyz, v));
}

vec3 ToObjectVector(vec3 v) {
    return v * inverse(mat3(aRow0.xyz, aRow1.xyz, aRow2.xyz));
}

vec3 ToWorld(vec3 p) {
    return ToWorldVector(p) + Pivot() + uEyePosition;
}

vec3 ToObject(vec3 p) {
    return ToObjectVector(p - uEyePosition - Pivot());
}

// By the cofactor matrix, which stays right under uneven and negative scale.
vec3 ToWorldNormal(vec3 n) {
    vec3 c0 = cross(aRow1.xyz, aRow2.xyz);
    vec3 world = vec3(dot(c0, n), dot(cross(aRow2.xyz, aRow0.xyz), n), dot(cross(aRow0.xyz, aRow1.xyz), n));
    return world * (inversesqrt(max(dot(world, world), 1e-30)) * (dot(c0, aRow0.xyz) < 0.0 ? -1.0 : 1.0));
}

#pragma snippet

void main() {
    Vertex v = Vertex(aPosition, aNormalGloss.xyz, aUv * _MainTex_ST.xy + _MainTex_ST.zw, aColor);
#ifdef DEFORM
    Deform(v);
#endif
    vec3 fromPivot = ToWorldVector(v.position);
    vec3 normal = ToWorldNormal(v.normal);
    vPosition = fromPivot + Pivot();
    vNormalGloss = vec4(normal, aNormalGloss.w);
    vColor = v.color;
    vUv = v.uv;
    vShadow = (uEyeToShadow * vec4(vPosition + normal * uShadowNormalOffset, 1.0)).xyz;
#ifdef PAINT
    vObjectPosition = v.position;
    vFromPivot = fromPivot;
#endif
    gl_Position = uEyeToClip * vec4(vPosition, 1.0);
}
