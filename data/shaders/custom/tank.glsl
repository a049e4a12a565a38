// Dough in a tank: the mesh stands on y = 0, and is lowered to its fill and tipped by the slosh.
uniform float _FillAmount; // 0 to 1
uniform float _WobbleX;
uniform float _WobbleZ;

const float TipPerWobble = 2.5;

#pragma vertex
void Deform(inout Vertex v) {
    float slosh = clamp((v.position.x * _WobbleX + v.position.z * _WobbleZ) * TipPerWobble, -0.1, 0.1);
    v.position.y *= clamp(_FillAmount + slosh, 0.01, 1.03);
}
