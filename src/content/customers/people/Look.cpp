/*
 * Turns a `Look` into one skinned body mesh at rest. Head and headwear are joined in the head's
 * space and moved onto the head bone, while the trunk, skirt and trimmings are built in the
 * figure's space. Arms and legs are modelled once on the y axis, already at their height in the
 * figure, then moved to the joints of each side and bound to three bones. The heights in the
 * outlines, the skinning ranges and the skeleton's rest joints therefore have to agree.
 */
#include "content/customers/people/Look.h"

#include "content/customers/people/Anatomy.h"
#include "content/customers/people/Skeleton.h"

using namespace Shapes;
using namespace Skeleton;

namespace {

Color OrElse(Color color, Color fallback) {
    return color == Color::Clear ? fallback : color;
}

// Only the trunk and sleeves go through here, so stripes leave trousers and skirts plain.
Shape Cloth(const Look& look, const Shape& shape, Color color) {
    const Shape plain = shape.Paint(color, Gloss::Cloth);
    return look.stripes == Color::Clear ? plain : plain.Stripes(Vec3::Up, 1.7f, 0.75f, look.stripes, 0.2f);
}

/// A limb's covering along the y axis, round at the top and turned in at the hem.
Shape Hose(float top, float hem, float topRadius, float hemRadius) {
    // Arms are seen from close by; legs are mostly behind the counter.
    const bool isArm = hem > Joints[Hips].rest.y;
    Outline profile{{hemRadius * 0.5f, hem + 0.05f}, {hemRadius * 0.88f, hem}};
    // Long sleeves get (16.1 - 9.6) / 0.65 = 10 rows, trousers 4. The rows give the limb vertices
    // to bend at, and the minimum of 1 prevents a division by zero below.
    const int rows = std::max(1, Math::RoundToInt((top - hem) / (isArm ? 0.65f : 1.5f)));
    for (int row = 0; row <= rows; ++row) {
        profile.push_back(Vec2::Lerp({hemRadius, hem + 0.25f}, {topRadius, top}, 1.0f * row / rows));
    }
    for (const float angle : {32.0f, 62.0f}) profile.push_back(Vec2{0, top} + Vec2::Polar(angle, topRadius));
    profile.push_back({0, top + topRadius});
    return Lathe(profile, isArm ? 12 : 8);
}

/// Binds a limb modelled on the y axis at the right side to its three bones, and gives the left one too.
Shape BothLimbs(const Shape& limb, Bone right, Bone left, float endHeight) {
    // Relies on the two bones after `right` and `left` being the middle and end joints of the same
    // limb.
    const float middle = Joints[right + 1].rest.y;
    // Skinning thins a bent joint, so it is modelled a little fuller.
    const Shape padded = limb.Warp([middle](Vec3 p) {
        // Swells by 13% at the joint and fades to nothing 1.6 away from it; 0.8 away it is 6.5%.
        const float swell = 1 + 0.13f * Math::SmoothStep(1.6f, 0, std::abs(p.y - middle));
        return Vec3{p.x * swell, p.y, p.z * swell};
    });
    const auto bound = [&](const Shape& shape, int first) {
        // Only x is moved, because the limb is already at its height. The first bone holds all of
        // it, then the second takes over across the middle joint and the third around `endHeight`.
        return shape.Move(Joints[first].rest.x, 0, 0)
            .Bone(first)
            .Skin(first + 1, {0, middle + 1.7f, 0}, {0, middle - 1.7f, 0})
            .Skin(first + 2, {0, endHeight + 0.3f, 0}, {0, endHeight - 0.3f, 0});
    };
    // The left limb is mirrored before it is moved, so the thumb still points inwards and the limb
    // lands on the left joint's own x.
    return bound(padded, right) + bound(padded.Scale(-1, 1, 1), left);
}

Shape Arm(const Look& look) {
    const Color sleeve = OrElse(look.sleeveColor, look.top);
    const Shape mitten =
        Ellipsoid({1.28, 1.4, 1.18}, 14).Move(0, 8.55f, 0) + Capsule({-0.7, 9.1, 0.3}, {-1.2, 8.7, 0.65}, 0.47f, 8);
    const Shape hand = mitten.Paint(OrElse(look.gloves, look.skin), Gloss::Skin);
    const auto bare = [&](float top) { return Hose(top, 9.3f, 1.25f, 1).Paint(look.skin, Gloss::Skin); };
    switch (look.sleeves) {
        // The bare arm goes up to 14.2, past the sleeve's hem at 13.7, so no gap shows between
        // them.
        case Look::Sleeves::Short: return hand + bare(14.2f) + Cloth(look, Hose(16.3f, 13.7f, 1.5f, 1.55f), sleeve);
        case Look::Sleeves::None: return hand + bare(16.4f);
        case Look::Sleeves::Wide: return hand + Cloth(look, Hose(16.3f, 9.7f, 1.45f, 1.75f), sleeve);
        case Look::Sleeves::Long: break;
    }
    return hand + Cloth(look, Hose(16.1f, 9.6f, 1.45f, 1.25f), sleeve);
}

Shape Leg(const Look& look) {
    // The warp flattens the underside into a sole: the lowest point, y = -1.25, ends up at about
    // 0, the ground. It also pushes the shoe forward, so the toes stick out beyond the leg.
    const Shape shoe =
        Ellipsoid({1.35, 1.25, 2.1}, 8)
            .Warp([](Vec3 p) { return Vec3{p.x, std::max(p.y, -0.6f + p.y * 0.05f) + 0.66f, p.z + 0.6f}; })
            .Paint(look.shoes, Gloss::Plastic);
    if (look.legwear == Look::Legwear::Trousers)
        return shoe + Hose(8.3f, 1.6f, 1.65f, 1.3f).Paint(look.bottom, Gloss::Cloth);
    // Skirts and robes also get bare legs here; their cloth hangs from the trunk, in `Skirt`.
    const Shape bare = shoe + Hose(6.5f, 1.4f, 1.2f, 0.9f).Paint(look.skin, Gloss::Skin);
    return look.legwear == Look::Legwear::Shorts ? bare + Hose(8.3f, 5.4f, 1.7f, 1.6f).Paint(look.bottom, Gloss::Cloth)
                                                 : bare;
}

Shape Skirt(const Look& look) {
    const bool isRobe = look.legwear == Look::Legwear::Robe;
    if (!isRobe && look.legwear != Look::Legwear::Skirt) return {};
    const float hem = isRobe ? 2.6f : 5.2f, width = isRobe ? 4.1f : 4.8f;
    const Outline profile = {
        {0, hem + 1}, {width - 0.3f, hem}, {width, hem + 0.4f}, {(width + 4.05f) / 2, (hem + 9) / 2}, {3.95, 9.2}, {3.5, 9.5}};
    // Gives how strongly a thigh pulls the cloth: nothing at y = 9, up to 0.85 at y = 4 on its own
    // side. At the centre line each side weighs half, so at y = 4 both thighs ask for 0.425 and
    // the cloth spans the gap.
    const auto follows = [](float side) {
        return [side](Vec3 p) { return Math::SmoothStep(9, 4, p.y) * Math::SmoothStep(-2, 2, p.x * side) * 0.85f; };
    };
    return Lathe(profile, 18)
        .Scale(1, 1, 0.85f)
        .Paint(look.bottom, Gloss::Cloth)
        .Skin(RightUpLeg, follows(1))
        .Skin(LeftUpLeg, follows(-1));
}

Shape DressedTrunk(const Look& look) {
    Shape trunk = Cloth(look, Anatomy::Trunk(), look.top).Skin(Spine, {0, 10, 0}, {0, 14, 0}) + Skirt(look);
    // Trimmings use the same spine range as the trunk, so they bend with the cloth beneath them.
    if (look.trimmings) trunk += look.trimmings().Skin(Spine, {0, 10, 0}, {0, 14, 0});
    // Warping comes last so that skirt and trimmings swell with the belly. Girth applies fully up
    // to y = 12 and fades out by 18.5: 1.3 becomes 1.15 at 15.25.
    return trunk.Warp([&](Vec3 p) {
        const float swell = Math::Lerp(look.girth, 1, Math::SmoothStep(12, 18.5f, p.y));
        return Vec3{p.x * swell, p.y, p.z * swell};
    });
}

}  // namespace

Shape BodyShape(const Look& look) {
    Shape head = Anatomy::Head(look.skin);
    if (look.headwear) head += look.headwear();
    // Shading is worked out before the limbs are added, so it doesn't take account of arms and
    // legs that will move away from their rest places.
    const Shape upper = (head.Move(HeadCentre).Bone(Head) + DressedTrunk(look)).Occlude(0.6f);
    return upper + BothLimbs(Arm(look), RightArm, LeftArm, 9.6f) + BothLimbs(Leg(look), RightUpLeg, LeftUpLeg, 2);
}
