/*
 * Builds the sea creatures that sit on a slab as obstacles, and the puff for their end.
 * AddStowaway picks a model by kind, turns it to face out of the slab, and wires a SliceObstacle
 * to its animation, its effect's name and four markers that bound it. The effect is found by that
 * name, so RegisterStowawayEffect must use the same string.
 */
#include "content/fish/sashimi/Stowaways.h"

#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "engine/animation/Animator.h"
#include "game/fish/sashimi/SliceObstacle.h"

using namespace Shapes;

namespace {

// Less than half of a model's width, about 0.65, so the bounds lie a little inside the outline.
constexpr float HitRadius = 0.5f;

// They are modelled facing +z, about 1.3 across.

Shape Eyes(Vec3 right, float radius) {
    // The pupil's front reaches 0.58 + 0.58 = 1.16 radii, so it stands out of the white instead of
    // hiding in it.
    const Shape eye = Sphere(radius, 8).Paint(Palette::White, Gloss::Liquid) +
                      Sphere(radius * 0.58f, 6).Move(0, 0, radius * 0.58f).Paint(Palette::Ink, Gloss::Liquid);
    return eye.Move(right).Mirrored();
}

Shape Smile(Vec3 place) {
    return Tube(Arc(0.11f, 200, 340, 4), 0.022f, 4, 1).Move(place).Paint(Palette::Ink);
}

Shape Starfish() {
    Shape star = Extrude(RoundedLoop(Star(5, 0.85f, 0.36f), 0.12f), 0.3f, 0.1f).Paint(Palette::Gold, Gloss::Plastic);
    // The first dot points straight up at 90 degrees, and the others follow 72 degrees apart along
    // the arms.
    for (int arm = 0; arm < 5; ++arm) {
        star += Sphere(0.06f, 5).Move({Vec2::Polar(90 + arm * 72, 0.48f), 0.14}).Paint(Palette::Orange);
    }
    return star + Eyes({0.15, 0.08, 0.16}, 0.13f) + Smile({0, -0.04, 0.16});
}

Shape Crab() {
    Shape limbs = Capsule({0.35, 0, 0}, {0.62, 0.22, 0.05}, 0.06f, 5) +
                  Capsule({0.16, 0.1, 0.1}, {0.18, 0.36, 0.12}, 0.05f, 5) +
                  Ellipsoid({0.13, 0.22, 0.12}, 8).Turn(0, 0, -18).Move(0.74f, 0.38f, 0.06f) +
                  Ellipsoid({0.07, 0.16, 0.08}, 6).Turn(0, 0, 25).Move(0.54f, 0.38f, 0.06f);
    for (int leg = 0; leg < 3; ++leg) {
        // Lower legs are also shorter: the last has a drop of 0.24, and its tip is at x 0.48
        // instead of 0.72.
        const float drop = leg * 0.12f;
        limbs +=
            Tube({{0.3, -drop, 0}, {0.62 - drop * 0.7, -0.05 - drop * 1.2, 0}, {0.72 - drop, -0.25 - drop * 1.1, 0}},
                 {0.06f, 0.03f}, 5, 1);
    }
    return (Ellipsoid({0.46, 0.32, 0.24}) + limbs.Mirrored()).Paint(Color::Hex(0x3D9BF0), Gloss::Ceramic) +
           Eyes({0.18, 0.4, 0.14}, 0.13f) + Smile({0, 0.05, 0.24});
}

Shape Urchin() {
    const Shape body = Sphere(0.38f, 10).Paint(Color::Hex(0x5B3A9E), Gloss::Plastic);
    const Shape spine = Lathe({{0.075, -0.03}, {0, 0.32}}, 4).Paint(Palette::Purple, Gloss::Plastic);
    // Keeps spines off what faces within about 45 degrees of the z axis, so none grows through the
    // eyes.
    const auto roundTheFace = [](Vec3, Vec3 normal) { return std::abs(normal.z) < 0.7f; };
    return body + body.Scatter(spine, 34, 1, roundTheFace) + Eyes({0.14, 0.06, 0.31}, 0.13f);
}

AnimationClip Wriggle() {
    // First and last keys agree, so the loop has no jump. The body squashes twice per wriggle,
    // each time as it passes upright.
    return AnimationClip("Idle", 0.8f)
        .Loop()
        .Turn("Body", {{0, {0, 0, -10}}, {0.4, {0, 0, 10}}, {0.8, {0, 0, -10}}})
        .Squash("Body", {{0, 1}, {0.2, 0.9}, {0.4, 1}, {0.6, 0.9}, {0.8, 1}});
}

}  // namespace

void AddStowaway(Node& node, Stowaway kind) {
    // Must keep the order of the Stowaway enum, whose value is the index.
    constexpr std::array Models{Starfish, Crab, Urchin};
    // The quarter turn brings the modelled +z front to the slab's +x side. Wriggle addresses this
    // part by the name "Body".
    AddModel(node, "Body", Models[size_t(kind)], {0.15, 0, 0}).SetLocalEuler({0, 90, 0});

    auto& obstacle = node.Add<SliceObstacle>();
    obstacle._animator = Animator::AddTo(node, Wriggle());
    obstacle._deathParticlePrefab = "Fish/Effects/Stowaway";
    // The markers hang on the node and not on "Body", so the wriggling does not move the bounds.
    obstacle._minY = node.AddChild("MinY", Vec3::Down * HitRadius);
    obstacle._maxY = node.AddChild("MaxY", Vec3::Up * HitRadius);
    obstacle._minZ = node.AddChild("MinZ", Vec3::Back * HitRadius);
    obstacle._maxZ = node.AddChild("MaxZ", Vec3::Forward * HitRadius);
}

void RegisterStowawayEffect() {
    Resources::RegisterTemplate("Fish/Effects/Stowaway", [](Node& root) {
        Effects::Poof(root, 1.2f);
        Effects::Splash(root.AddChild("Splash"), 1.6f);
    });
}
