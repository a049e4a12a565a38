/*
 * Sets up the common frame of a gag template and supplies the clips, particle helpers and small
 * models that gags are made from. The constructor adds the effect, a stage turned to the camera
 * and a wider view; a builder then hangs models on the stage, or on a part that moves with the
 * customer or dish. Clips start from Scene() or Appear(), gain further tracks by chaining and are
 * attached with Play().
 */
#include "content/customers/reactions/Gag.h"

#include "game/customers/reactions/props/WideShot.h"

using namespace Shapes;

Gag::Gag(Node& root, Spot spot) : Gag(root, spot == Spot::Customer ? CustomerFromDish : Vec3::Zero) {}

// Stage and view are shifted back by rootFromDish, so they end up in the same place whichever spot
// the root is at. For a root at the customer the stage is at {11.5, 12.5, 0} and the view at
// {46.5, 34.5, 0}.
Gag::Gag(Node& root, Vec3 rootFromDish)
    : effect(root.Add<DishMainEffect>()), stage(root.AddChild("Stage", -rootFromDish, FacingCamera)),
 view(root.AddChild("View", Vec3{35, 22, 0} - rootFromDish, {18, -90, 0}).Add<Camera>()) {
    view.fieldOfView = FieldOfView;
    view.Self().Add<WideShot>();
    // Scripts hang the customer and the dish on parts of the effect, which must have their full size by then.
    effect._immediateSpawn = true;
    effect._hideDuration = 0.3f;
    effect._delayBetweenSpawnObjects = 0.2f;
    effect._order = 1;
}

// Undoes the immediate spawn set by the constructor, so the stage is not at full size from the
// start. Do not use it when the customer or dish hangs on a part of the stage.
void Gag::GrowIn(float seconds) {
    effect._immediateSpawn = false;
    effect._scalerObject = stage;
    effect._spawnDuration = seconds;
}

void Gag::InTurn(Node& part) {
    effect._additionalObjects.emplace_back(part);
}

// Worn() and OnDish() fill the same field, so a template can use one of them, once; a second call
// would replace the first node. Both hang on the effect's own node, outside the stage, so GrowIn()
// does not scale them.
Node& Gag::Worn() {
    effect._moveableObjectFolorRotation = true;
    return *(effect._moveableObject = effect.Self().AddChild("Worn", {}, FacingCamera));
}

Node& Gag::OnDish() {
    return *(effect._moveableObject = effect.Self().AddChild("OnDish", {}, FacingCamera));
}

namespace Gags {

AnimationClip Scene(std::string name) {
    constexpr float UntilGone = 3600;
    return AnimationClip(std::move(name), UntilGone);
}

AnimationClip Appear(float delay) {
    return Scene().Grow("", {{delay, 0}, {delay + 0.4f, 1, Ease::OutBack}});
}

AnimationTrack<Vec3> Hop(float height, float period, float phase) {
    // The absolute value turns each half wave into one bounce, so phase counts bounces: 0.5 is
    // half a bounce and whole numbers change nothing. With height 1.3 and period 0.4 the top is at
    // 0.2 seconds and the landing at 0.4.
    return [=](float time) { return Vec3::Up * height * std::abs(std::sin((time / period + phase) * Math::Pi)); };
}

AnimationTrack<Vec3> Spin(Vec3 degreesPerSecond) {
    return [=](float time) { return degreesPerSecond * time; };
}

Node& Play(Node& node, AnimationClip clip) {
    return Animator::AddTo(node, std::move(clip)).Self();
}

Animator& OnTrigger(Node& node, AnimationClip clip, AnimationClip waiting) {
    AnimatorController controller;
    controller.Add(std::move(waiting));
    // The clip is copied, not moved, because its name is read in the same call.
    controller.AddTriggered(clip.Name(), clip);
    return Animator::AddTo(node, std::move(controller));
}

Node& Hidden(Node& node) {
    node.SetActive(false);
    return node;
}

ParticleSystem& Later(float seconds, ParticleSystem& effect) {
    // Adds to the delay instead of setting it, so layers keep their spacing and repeated calls add
    // up.
    return effect.ForEach([seconds](ParticleSystem& layer) { layer.startDelay += seconds; });
}

ParticleSystem& During(float from, float to, ParticleSystem& effect) {
    return Later(from, effect).ForEach([=](ParticleSystem& layer) {
        layer.loop = layer.prewarm = false;
        layer.duration = to - from;
    });
}

ParticleSystem& Shower(Node& node, MeshPtr mesh, float rate, const std::vector<Color>& colors) {
    ParticleSystem& shower = Effects::Stream(node, ParticleSprite::Dot, rate);
    std::vector<MaterialPtr> materials;
    // Each colour gets a clone; colouring the shared material itself would tint everything painted
    // with it.
    for (const Color color : colors) materials.emplace_back(Materials::Painted()->Clone())->SetMainColor(color);
    shower.SetMaterials(std::move(materials));
    shower.mesh = std::move(mesh);
    shower.castShadows = false;
    shower.startLifetime = 1.4;
    shower.startRotation = {0, 360};
    shower.spin = {-260, 260};
    shower.flutter = {-260, 260};
    shower.gravity = 32;
    shower.sizeOverLife = Curve::Linear({{0, 0}, {0.1, 1}, {0.9, 1}, {1, 0}});
    return shower;
}

Shape Eyes(float radius, float spacing) {
    const Shape white = Ellipsoid(Vec3{1, 1.15, 0.7} * radius, 8).Paint(Palette::White, Gloss::Liquid);
    // The pupil sits slightly to the inner side of the white, and mirroring makes both eyes look
    // inwards a little.
    return (white + BeadEyes(radius * 0.55f, 0).Move(-0.1f * radius, 0, 0.45f * radius)).Move(spacing / 2, 0, 0).Mirrored();
}

Shape BeadEyes(float radius, float spacing) {
    const Shape eye = Ellipsoid(Vec3{1, 1.15, 0.7} * radius, 7).Paint(Palette::Ink, Gloss::Liquid) +
                      Sphere(radius * 0.3f, 4).Move(Vec3{0.3, 0.45, 0.55} * radius).Paint(Palette::White);
    // A spacing of 0 gives one eye at the origin, which Eyes() uses as its pupil.
    return spacing > 0 ? eye.Row(2, {spacing, 0, 0}) : eye;
}

Shape Smile(float width) {
    // The arc spans 110 degrees at the bottom of a circle of 0.6 widths, so its ends are 2 * 0.6 *
    // sin(55) = 0.98 widths apart. The lift brings it back around the origin.
    return Tube(Arc(width * 0.6f, 215, 325, 5), width * 0.09f, 5, 1).Move(0, width * 0.45f, 0).Paint(Palette::Ink);
}

Shape Cloud(float size, Color color) {
    Clay cloud = Clay().Paint(color, Gloss::Cloth).Blend(0.08f).Ball({0, 0.18, 0}, 0.55f).Ball({0.15, -0.1, 0.35}, 0.38f);
    return cloud.Ball({0.58, 0, 0.05}, 0.42f).Ball({-0.55, -0.05, 0.15}, 0.4f).Mesh(320).Scale(size);
}

Shape Bolt(float height) {
    const Outline zigzag{{-0.18, -0.5}, {0.3, 0.12}, {0.04, 0.12}, {0.2, 0.5}, {-0.3, -0.08}, {-0.04, -0.08}};
    // The outline is exactly 1 high, so scaling by the height gives that height; the thickness
    // grows with it.
    return Extrude(zigzag, 0.08f).Scale(height).Paint(Palette::Gold, Gloss::Plastic);
}

Shape Rainbow(float radius, float bandWidth, float degrees) {
    Shape rainbow;
    for (const Color color : RainbowColors) {
        // Tubes are 0.62 bands in radius, more than half, so neighbours overlap without gaps. The
        // colours go inwards and the sixth has a radius of radius - 5 * bandWidth, which must stay
        // positive.
        rainbow += Tube(Arc(radius, 0, degrees, 15), bandWidth * 0.62f, 5, 1).Paint(color, Gloss::Plastic);
        radius -= bandWidth;
    }
    return rainbow;
}

}  // namespace Gags
