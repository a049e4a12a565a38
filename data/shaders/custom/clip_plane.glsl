// Hides what lies in front of a plane in the object's space, while _UseClipPlan is 1.
// On a double-sided material the inside shows as a flat cut face.
uniform vec4 _ClipPlane; // normal, distance
uniform float _UseClipPlan;

#pragma surface
void Paint(inout Surface s) {
    if (_UseClipPlan > 0.5 && dot(s.objectPosition, _ClipPlane.xyz) + _ClipPlane.w > 0.0) {
        discard;
    }
    if (!gl_FrontFacing) {
        s.normal = vec3(0.0, 1.0, 0.0);
    }
}
