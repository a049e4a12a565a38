/*
 * Makes the shared body and lays flat drawings on it. The head mesh and `OnFace` both measure the
 * same clay skull, and the trunk and `OnChest` the same radius curve, so drawings still fit when a
 * form is changed in its one definition. The drawing helpers lift their shapes slightly off z = 0,
 * and the laying-on adds the surface's depth to that.
 */
#include "content/customers/people/Anatomy.h"

#include "content/kit/Palette.h"
#include "engine/math/Curve.h"
#include "engine/model/Clay.h"

using namespace Shapes;

namespace Anatomy {
namespace {

/// The trunk's depth as a share of its width.
constexpr float TrunkDepth = 0.82f;

const Clay& Skull() {
    static const Clay skull = Clay().Egg({0, 0.2, 0}, {4.35, 4.05, 4}).Blend(1).Egg({0, -1.45, 0.35}, {4.35, 2.6, 3.6});
    return skull;
}

// Finds the front surface by halving the range 0 to 5 eighteen times, to about 0.00002. Beside the
// skull every probe is outside, so the result is 0.
float FaceDepth(Vec2 point) {
    float inside = 0, outside = 5;
    for (int i = 0; i < 18; ++i) {
        const float middle = (inside + outside) / 2;
        (Skull().Distance({point, middle}) < 0 ? inside : outside) = middle;
    }
    return inside;
}

float TrunkRadius(float y) {
    static const Curve radius{{8.2, 3.3}, {9, 3.75}, {11.5, 3.9}, {15, 3.6}, {16.8, 3.2}, {18, 2.2}, {18.6, 1}};
    return radius.Evaluate(y);
}

}  // namespace

Shape Head(Color skin) {
    static const Shape bare = [] {
        const Shape skull = Sphere(1, 28).Warp([](Vec3 direction) {
            float reach = 4;
            // Walks along the ray by the signed distance: if the point at 4 is still 0.3 inside,
            // the next try is at 4.3. Six steps bring it close to the surface.
            for (int i = 0; i < 6; ++i) reach -= Skull().Distance(direction.Normalized() * reach);
            return direction * reach;
        });
        const Shape ear = Ellipsoid({0.75, 0.95, 0.5}, 12).Turn(0, 20, -10).Move(4.65f, -0.85f, 0.5f);
        return skull + ear.Mirrored() + Ellipsoid({0.6, 0.48, 0.55}, 10).Move(0, -1.15f, 4.12f);
    }();
    const Color flushed = Color::Lerp(skin, Palette::Red, 0.16f);
    // The bare head is built once and shared; only the paint depends on the skin.
    return bare.Paint(skin, Gloss::Skin)
        .Blush({0, -1.1, 4.8}, 0.85f, flushed)
        .Blush({5.2, -0.85, 0.9}, 1, flushed)
        .Blush({-5.2, -0.85, 0.9}, 1, flushed);
}

Shape Trunk() {
    // Starting at radius 0 closes the trunk from below.
    Outline profile{{0, 8.1}};
    for (const float y : {8.2f, 8.9f, 10.2f, 11.6f, 13.2f, 14.8f, 16.0f, 16.9f, 17.6f, 18.2f, 18.6f}) {
        profile.push_back({TrunkRadius(y), y});
    }
    return Lathe(profile, 18).Scale(1, 1, TrunkDepth);
}

Shape OnFace(const Shape& drawing) {
    return drawing.Warp([](Vec3 point) { return point.WithZ(point.z + FaceDepth(point.XY())); });
}

Shape OnChest(const Shape& drawing) {
    return drawing.Warp([](Vec3 point) {
        // Solves the trunk's elliptical section for z: at y = 11.5 and x = 0 it gives 0.82 * 3.9,
        // about 3.2. The floor of 0.05 avoids the root of a negative number for points beyond the
        // side.
        const float radius = TrunkRadius(point.y);
        return point.WithZ(point.z + TrunkDepth * std::sqrt(std::max(radius * radius - point.x * point.x, 0.05f)));
    });
}

Shape Patch(const Outline& outline, Color color, int layer, float gloss) {
    // The refinement adds vertices inside the patch, since the later bending moves only vertices.
    const Shape upright = Flat(outline).Refine(1.1f).Turn(-90, 0, 0).Scale(1, 1, -1);
    return upright.Move(0, 0, 0.06f + 0.05f * layer).Paint(color, gloss);
}

Shape Stroke(const Outline& points, const std::vector<float>& radii, Color color) {
    std::vector<Vec3> path;
    for (Vec2 point : points) path.push_back({point, 0});
    return Tube(path, radii, 5, points.size() > 6 ? 1 : 4).Scale(1, 1, 0.7f).Move(0, 0, 0.1f).Paint(color);
}

Shape Bead(Vec2 centre, Vec2 radii, Color color, float gloss, int sides) {
    const Shape dome = Lathe({{1, 0}, {0.85, 0.5}, {0.5, 0.87}, {0, 1}}, sides).Turn(90, 0, 0);
    // The height follows the smaller radius: {1, 0.5} gives a dome 0.225 high.
    return dome.Scale({radii, std::min(radii.x, radii.y) * 0.45f}).Move({centre, 0.03}).Paint(color, gloss);
}

}  // namespace Anatomy
