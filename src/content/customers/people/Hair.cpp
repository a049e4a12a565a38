/*
 * Models each hair style as soft lumps of clay that melt together, then turns them into a painted
 * mesh within a triangle budget. Many styles start from `Dome` or from `Cap`, which is the dome
 * with the face opening cut out, and add locks after the cut so that it does not remove them.
 * `Carve`, `Blend` and `Mirror` on a `Clay` are settings that hold for the pieces added after
 * them, so the order of calls in a chain matters. Ribbons and similar extras are separate shapes
 * joined to the finished hair.
 */
#include "content/customers/people/Hair.h"

#include "content/kit/Palette.h"
#include "engine/model/Clay.h"
#include "engine/model/Primitives.h"

using namespace Shapes;

namespace Hair {
namespace {

constexpr float Sheen = 0.42f;
constexpr int Triangles = 1400;
constexpr int Cells = 46;

/// Cuts the opening for the face, with the hairline at about this height.
Clay OpenFace(Clay hair, float hairline = 2.3f) {
    // The carving egg is centred 4 below the hairline and reaches 4.1 up, so 2.3 cuts to about
    // 2.4. Carving is switched off again before returning, or the locks that callers add would cut
    // holes; they also inherit the blend of 0.35.
    return hair.Carve().Blend(0.5f).Egg({0, hairline - 4, 3.4}, {4.5, 4.1, 4.3}).Carve(false).Blend(0.35f);
}

Clay Dome() {
    return Clay().Egg({0, 0.65, -0.35}, {4.85, 4.3, 4.55}).Blend(0.8f);
}

Clay Cap(float hairline = 2.3f) {
    return OpenFace(Dome(), hairline);
}

/// A fringe swept to both sides from an off-centre parting.
Clay Swept(Clay hair) {
    // Mirroring must be off here, since the larger lump on one side and the smaller on the other
    // make the parting.
    return hair.Egg({1.35, 2.75, 2.75}, {3.1, 1.3, 1.5}, {-25, 18, -20})
        .Egg({-2.85, 2.25, 2.3}, {1.95, 1.1, 1.35}, {-15, -38, 42});
}

/// A fringe of round locks.
Clay Fringed(Clay hair) {
    // The middle lock comes before `Mirror`, the two side locks after it, which makes five in all.
    return hair.Blend(0.25f)
        .Egg({0, 2.85, 3.05}, {1.35, 1.45, 1.05}, {-32, 0, 0})
        .Mirror()
        .Egg({1.9, 2.7, 2.6}, {1.25, 1.45, 1.05}, {-28, 30, 12})
        .Egg({3.45, 1.9, 1.75}, {0.95, 1.75, 1.05}, {-12, 55, 10})
        .Mirror(false);
}

Shape Finished(const Clay& hair, Color color, int triangles = Triangles) {
    return hair.Mesh(triangles, Cells).Paint(color, Sheen).Fade({0, 1, 0}, {0, 8, 2}, color.Lighter(0.1f));
}

Shape Ribbon(Color color, float radius, Vec3 at, Vec3 direction) {
    return Torus(radius, 0.3f, 10, 5).Aim(direction).Move(at).Paint(color, Gloss::Plastic);
}

}  // namespace

Shape Cropped(Color color) {
    return Finished(Cap(), color, 500);
}

Shape TwinBuns(Color color, Color ribbon) {
    // `Mirror` is turned on only after the fringe, so the buns are doubled while the fringe stays
    // lopsided. The ribbon is not clay and needs its own `Mirrored`.
    return Finished(Swept(Cap()).Mirror().Ball({3.6, 4.6, -0.3}, 1.85f), color) +
           Ribbon(ribbon, 1.55f, {3.1, 3.9, -0.3}, {0.65, 0.8, 0}).Mirrored();
}

Shape Bun(Color color) {
    Clay hair = Cap(2.6f).Ball({0, 5.6, -1}, 1.9f).Mirror().Egg({2.3, 2.6, 2.3}, {2.6, 1.3, 1.5}, {-20, 32, -32});
    return Finished(hair, color) +
           Tube({{-3, 5.4, -0.8}, {3, 6.8, -0.8}}, {0.1f, 0.22f}, 5).Paint(Palette::Red, Gloss::Ceramic);
}

Shape Bob(Color color) {
    // The block is merged with the dome before the opening is cut, so that the cut goes through
    // both.
    return Finished(Fringed(OpenFace(Dome().Blend(1.4f).Block({0, -1.4, -0.9}, {10.6, 4.6, 7.6}, 2.2f))), color);
}

Shape Pigtails(Color color, Color ribbon) {
    const Shape tail = Tube({{4.2, 2.6, -0.8}, {6, 2.4, -0.8}, {6.7, -0.2, -0.7}, {6.2, -3.2, -0.3}},
                            {0.5f, 1.15f, 1.35f, 0.95f, 0.2f});
    return Finished(Fringed(Cap()), color, 1100) +
           (tail.Paint(color, Sheen) + Ribbon(ribbon, 0.8f, {4.85, 2.7, -0.8}, {1, 0.2, 0})).Mirrored();
}

Shape Flowing(Color color) {
    Clay hair = Dome()
                    .Blend(1.2f)
                    .Egg({0, -2.4, -2.2}, {4.8, 4.4, 2.6})
                    .Mirror()
                    .Strand({{3.9, 0.5, -0.2}, {4.5, -2.4, -0.4}, {4.9, -4.6, -0.9}}, 1.3f, 1.15f);
    // Mirroring ends before the fringe, which is meant to be uneven.
    return Finished(Swept(OpenFace(hair.Mirror(false))), color);
}

Shape Curls(Color color) {
    constexpr int Count = 34;
    Clay hair = Clay().Egg({0, 2, -0.8}, {5.2, 4.6, 4.6}).Blend(0.3f);
    for (int i = 0; i < Count; ++i) {
        // Heights run evenly from about 0.98 down to -0.43 on a unit sphere. The turn of 137.5
        // degrees, the golden angle, keeps successive curls from lining up.
        const float height = 1 - 1.45f * (i + 0.5f) / Count;
        const Vec2 around = Vec2::Polar(i * 137.5f, std::sqrt(1 - height * height));
        const Vec3 centre{around.x * 4.7f, 2 + height * 4, around.y * 4.1f - 0.8f};
        // Leaves out curls that are both in front and low, where they would hang over the face.
        if (centre.z < 0.6f || centre.y > 3.1f) hair.Ball(centre, 1.65f);
    }
    return Finished(OpenFace(hair), color, 1700);
}

Shape Spiky(Color color) {
    Clay hair = Cap(2.5f).Blend(0.45f);
    for (const Vec3 tip : {Vec3{0.4, 7, 1.4}, Vec3{-2.6, 6.5, 1.2}, Vec3{3.2, 6.2, 0.8}, Vec3{-5, 4.6, 0.2},
                           Vec3{5.4, 4.1, 0}, Vec3{1.6, 6.3, -2.4}, Vec3{-1.8, 6.2, -2.5}, Vec3{0, 4, -5.3}}) {
        // Each spike starts at 0.55 of the way to its tip, inside the dome, so it grows out of the
        // hair without a gap: the tip at height 7 has its root at 3.85.
        hair.Limb(tip * 0.55f, tip, 1.6f, 0.3f);
    }
    for (const float x : {-2.0f, 0.0f, 2.0f})
        hair.Limb({x * 0.8f, 3.6, 2.3 - x * x * 0.1f}, {x + 0.6f, 1.95, 3.85 - x * x * 0.14f}, 1.2f, 0.3f);
    return Finished(hair, color);
}

Shape Parted(Color color) {
    return Finished(Cap(2.7f)
                        .Egg({0.9, 3.7, 2}, {3.4, 1.45, 2.2}, {-10, 10, -10})
                        .Egg({-3.1, 2.9, 1.5}, {1.5, 1.1, 1.9}, {0, -15, 45}),
                    color, 1100);
}

Shape Quiff(Color color) {
    Clay hair = Cap(2.7f).Blend(0.3f);
    for (const float x : {-2.5f, -0.85f, 0.85f, 2.5f}) {
        // Lowers the outer locks and sets them back to follow the round head: 0.81 at x = 2.5, but
        // only 0.09 at 0.85.
        const float drop = x * x * 0.13f;
        hair.Strand({{x, 3.2 - drop, 2.9 - drop}, {x + 0.4, 5 - drop, 2.7 - drop}, {x + 0.5, 4.7 - drop, -1.2}}, 1.25f,
                    1.05f);
    }
    return Finished(hair.Mirror().Blend(0.4f).Limb({4.2, 1.2, 1.2}, {4.2, -0.9, 1.6}, 0.6f, 0.45f), color, 1200);
}

Shape Topknot(Color color) {
    Clay hair =
        Cap(2.9f).Limb({0, 4.6, -1}, {0, 5.9, -0.7}, 0.9f, 0.7f).Egg({0, 6.5, 0.2}, {1.7, 0.75, 1.5}, {-20, 0, 0});
    return Finished(hair, color, 1000) + Ribbon(Palette::White, 0.8f, {0, 5.35, -0.85}, Vec3::Up);
}

Shape Crest(Color color) {
    Clay hair = Clay().Blend(0.5f);
    for (int i = 0; i < 9; ++i) {
        // Nine spikes from 50 to 162 degrees, running from the forehead over the crown to the
        // back; `way.x` serves as z. The remainder of `i` by 3 shifts the tips to -1.7, 0 and 1.7
        // in turn, so the crest is not a flat blade.
        const Vec2 way = Vec2::Polar(50 + i * 14.0f);
        hair.Limb({0, way.y * 3.8f, way.x * 3.6f}, {i % 3 * 1.7f - 1.7f, way.y * 7.1f, way.x * 6.3f}, 1.5f, 0.3f);
    }
    return Finished(hair, color, 900);
}

Shape Tufts(Color color, float size) {
    Clay hair = Clay().Egg({0, 0, -2.4}, {4.1, 2, 2.2}).Mirror().Blend(0.4f);
    for (const Vec3 root : {Vec3{3.8, 1.7, 0.3}, Vec3{4.1, 0.7, -0.6}, Vec3{3.5, 1.3, -1.9}}) {
        // Length grows with the square of `size` and the tip thins in proportion: a size of 2
        // makes tufts four times as long with tips half as thick. `size` must not be zero.
        hair.Limb(root, root + (root - Vec3{0, 0.3, 0}) * Vec3{0.14, 0.35, 0.14} * (size * size), 1.1f, 0.9f / size);
    }
    return Finished(hair, color, 700);
}

Shape Moustache(Color color) {
    return Tube({{0.3, -1.7, 4.2}, {1.1, -1.85, 4.1}, {2, -1.55, 3.75}}, {0.34f, 0.45f, 0.12f}, 7, 2)
        .Paint(color, Sheen)
        .Mirrored();
}

Shape Beard(Color color, float length) {
    Clay beard = Clay().Egg({0, -4.1, 2.3}, {2.3, 1.2, 1.6}).Mirror().Blend(0.7f);
    // A length of 0 adds no point at all, and 2.6 brings the tip down to -7.
    if (length > 0) beard.Limb({0, -4.4, 2.9}, {0, -4.4 - length, 4.2}, 1.3f, 0.35f);
    return Finished(beard.Strand({{1.6, -3.7, 2.2}, {3.4, -2.9, 1.6}, {4.15, -0.6, 1.3}}, 1, 0.5f), color, 500);
}

}  // namespace Hair
