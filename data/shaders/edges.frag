// Smooths the stair steps of a picture drawn without multisampling. With MARK it copies the picture and writes a far
// depth where it has edges; the costly second half is then depth-tested, and so runs only there.

uniform sampler2D uPicture;
uniform vec2 uTexel;

in vec2 vUv;
out vec4 fragment;

const float LeastContrast = 0.09;

vec3 At(vec2 pixels) {
    return textureLod(uPicture, vUv + pixels * uTexel, 0.0).rgb;
}

// Much cheaper than `At` on a software renderer.
vec3 Pixel(vec2 offset) {
    return texelFetch(uPicture, ivec2(clamp(gl_FragCoord.xy + offset, vec2(0.5), 1.0 / uTexel - 0.5)), 0).rgb;
}

#ifdef MARK

void main() {
    // The derivatives see an edge inside a quad of pixels; the pixel beyond its corner sees one beside it.
    vec3 here = Pixel(vec2(0.0));
    vec3 corner = Pixel(fract(gl_FragCoord.xy * 0.5) * 4.0 - 2.0);
    vec3 change = max(max(abs(dFdx(here)), abs(dFdy(here))), abs(corner - here));
    gl_FragDepth = step(LeastContrast, max(change.r, max(change.g, change.b)));
    fragment = vec4(here, 1.0);
}

#else

const int SearchSteps = 4;

vec3 Longer(vec3 a, vec3 b) {
    return dot(a, a) > dot(b, b) ? a : b;
}

void main() {
    vec3 here = Pixel(vec2(0.0));
    vec3 up = Pixel(vec2(0, 1)) - here, down = Pixel(vec2(0, -1)) - here;
    vec3 right = Pixel(vec2(1, 0)) - here, left = Pixel(vec2(-1, 0)) - here;

    // Colours are measured along the strongest change, so an edge between two hues of one brightness counts too.
    vec3 strongest = Longer(Longer(up, down), Longer(right, left));
    vec3 axis = strongest / max(dot(strongest, strongest), 1e-4);
    vec4 around = vec4(dot(up, axis), dot(down, axis), dot(right, axis), dot(left, axis));
    float rising = dot(Pixel(vec2(1, 1)) - Pixel(vec2(-1, -1)), axis);
    float falling = dot(Pixel(vec2(-1, 1)) - Pixel(vec2(1, -1)), axis);
    bool level = abs(rising + falling) + abs(around.x) + abs(around.y) >= abs(rising - falling) + abs(around.z) + abs(around.w);

    vec2 sides = level ? around.xy : around.zw;
    vec2 along = level ? vec2(1, 0) : vec2(0, 1);
    vec2 across = along.yx * (abs(sides.x) >= abs(sides.y) ? 1.0 : -1.0);
    float border = 0.5 * (abs(sides.x) >= abs(sides.y) ? sides.x : sides.y);

    // Follows the border both ways to where it steps aside.
    vec2 reach = vec2(0.0), drift = vec2(0.0), searching = vec2(1.0);
    for (int i = 0; i < SearchSteps; ++i) {
        reach += searching * max(1.0, float(i * i) * 0.8);
        drift = vec2(dot(At(across * 0.5 + along * reach.x) - here, axis),
                     dot(At(across * 0.5 - along * reach.y) - here, axis)) - border;
        searching = step(abs(drift), vec2(abs(border) * 0.5));
        if (searching == vec2(0.0)) {
            break;
        }
    }

    // The pixel is partly covered when the nearer step is towards its own side.
    bool cutsIn = (reach.x < reach.y ? drift.x : drift.y) * border > 0.0;
    float covered = cutsIn ? 0.5 - max(min(reach.x, reach.y) - 0.5, 0.0) / (reach.x + reach.y - 1.0) : 0.0;
    float speck = 0.45 * smoothstep(0.2, 0.9, abs(dot(around, vec4(0.25))));
    fragment = vec4(here + (level ? (across.y > 0.0 ? up : down) : (across.x > 0.0 ? right : left)) * max(covered, speck), 1.0);
}

#endif
