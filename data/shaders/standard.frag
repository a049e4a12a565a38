// The fragment stage of every draw; standard.vert lists the switches. It writes sRGB with premultiplied alpha.
// The software renderer runs both sides of every branch.

uniform vec4 uViewRay; // the ray to a point is xyz + point * w, so also right without perspective
uniform vec3 uToLight;
uniform float uShadowMapSize; // in texels
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uBlend; // x: 1 when opaque; y: 0 when additive
uniform vec2 uMainTexShare; // of the stored texture, which may be padded
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Gloss;
uniform float _Glow;
uniform float _Decal;

in vec4 vColor;
in vec4 vNormalGloss;
in vec3 vPosition;
in vec3 vShadow;
in vec2 vUv;
#ifdef PAINT
in vec3 vObjectPosition;
in vec3 vFromPivot;
#endif

out vec4 fragment;

struct Surface {
    vec3 albedo; // sRGB
    float alpha;
    vec3 normal;
    float gloss;
    float glow;
    float occlusion;
    vec2 uv;
    vec3 objectPosition;
    vec3 worldPosition;
    vec3 fromPivot; // along the world's axes
};

const vec3 GroundLight = vec3(0.55, 0.42, 0.40);
const vec3 SkyLight = vec3(0.56, 0.58, 0.68);
const vec3 KeyLight = vec3(0.55, 0.50, 0.38);

// Close fits of the sRGB curve that need no pow().
vec3 ToLinear(vec3 c) {
    return c * (c * (c * 0.305306 + 0.682171) + 0.012523);
}

vec3 ToSrgb(vec3 c) {
    return 1.161181 * sqrt(c + 0.00002) - 0.156 * c - 0.005193;
}

vec4 MainTexture(vec2 uv) {
    vec4 texel = texture(_MainTex, uv * uMainTexShare);
    return vec4(texel.rgb / max(texel.a, 0.001), texel.a);
}

// Two compared, filtered taps a texel apart across the diagonal soften the edge over three texels. Compared taps are
// the cheapest lookups a software renderer has, yet each is a large share of the lighting there, so there are only two.
float Shadow() {
#ifdef SHADOWED
    vec2 place = clamp(vShadow.xy * uShadowMapSize, 2.0, uShadowMapSize - 2.0) / uShadowMapSize;
    // What lies beyond the map is lit.
    float depth = min(vShadow.x, vShadow.y) * uShadowMapSize < 2.0 ? 0.0 : min(vShadow.z, 1.0);
    vec3 at = vec3(place - 0.5 / uShadowMapSize, depth);
    return 0.5 * (textureOffset(uShadowMap, at, ivec2(0, 1)) + textureOffset(uShadowMap, at, ivec2(1, 0)));
#else
    return 1.0;
#endif
}

vec3 Shade(Surface s) {
    vec3 n = normalize(s.normal);
    vec3 toEye = -normalize(uViewRay.xyz + vPosition * uViewRay.w);
    float shadow = Shadow();
    float key = smoothstep(-0.25, 0.85, dot(n, uToLight)) * shadow;
    vec3 ambient = mix(GroundLight, SkyLight, n.y * 0.5 + 0.5) * s.occlusion;
    float edge = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    float rim = 0.25 * edge * edge * edge;
    float facing = max(dot(n, normalize(toEye + uToLight)), 0.01);
    // facing^n, which near 1 is e^(n(facing - 1)): one exponential in place of pow's two steps.
    float highlight = s.gloss * 0.45 * shadow * exp2((20.0 + 60.0 * s.gloss) * 1.4427 * (facing - 1.0));
    return ToSrgb(min(ToLinear(s.albedo) * (ambient + key * KeyLight + (s.glow + rim)) + highlight, 1.0));
}

Surface StandardSurface() {
    Surface s;
    s.occlusion = 1.0;
    vec4 base = vColor;
#ifdef LIT
    s.occlusion = base.a;
    base.a = 1.0;
#endif
#ifdef TEXTURED
    vec4 texel = MainTexture(vUv);
    vec3 under = mix(vec3(1.0), texel.rgb, max(texel.a, 1.0 - uBlend.x)) * base.rgb;
    base = mix(vec4(under, base.a * texel.a), vec4(mix(base.rgb, texel.rgb, texel.a), base.a), _Decal);
#endif
    base *= _Color;
    s.albedo = base.rgb;
    s.alpha = base.a;
    s.normal = gl_FrontFacing ? vNormalGloss.xyz : -vNormalGloss.xyz;
    s.gloss = _Gloss * clamp(vNormalGloss.w, 0.0, 1.0);
    s.glow = _Glow;
    s.uv = vUv;
#ifdef PAINT
    s.objectPosition = vObjectPosition;
    s.worldPosition = vPosition + uEyePosition;
    s.fromPivot = vFromPivot;
#endif
    return s;
}

#pragma snippet

void main() {
    Surface s = StandardSurface();
#ifdef PAINT
    Paint(s);
#endif
#ifndef DEPTH_ONLY
    // Multisampling reads varyings outside their triangle, where they can be anything.
    s.albedo = clamp(s.albedo, 0.0, 1.0);
#ifdef LIT
    s.occlusion = clamp(s.occlusion, 0.0, 1.0);
    s.albedo = Shade(s);
#endif
    float alpha = clamp(s.alpha, uBlend.x, 1.0);
    fragment = vec4(s.albedo * alpha, alpha * uBlend.y);
#endif
}
