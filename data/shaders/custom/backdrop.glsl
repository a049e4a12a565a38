// Tints the room with the level's two colours: A near the camera, B beyond the transition band.
uniform vec4 _ColorA;
uniform vec4 _ColorB;
uniform float _TransitionPosition;
uniform float _TransitionLength;

#pragma surface
void Paint(inout Surface s) {
    float far = clamp((length(vPosition) - _TransitionPosition) / max(_TransitionLength, 1.0), 0.0, 1.0);
    s.albedo *= mix(_ColorA.rgb, _ColorB.rgb, far);
    s.glow += 0.1;  // the lanterns, which keep even a shaded wall warm
}
