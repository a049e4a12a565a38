/*
 * Builds the soup dish and the salad dish and registers them as templates. Each has a model under
 * a child named Body, which the landing squashes, unseen colliders from AddBasin, and the fittings
 * of FitOutDish. The soup's inner wall, levels and colliders take their radii from SoupCone, so
 * they change together; the outer wall has an outline of its own.
 */
#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "content/kit/Tableware.h"
#include "content/kitchen/Staging.h"
#include "content/kitchen/Templates.h"
#include "content/kitchen/dishes/DishParts.h"
#include "content/kitchen/soup/SoupSurface.h"
#include "content/toppings/shakers/ToppingFloat.h"
#include "engine/physics/Collider.h"
#include "game/kitchen/dishes/SoupTray.h"
#include "game/kitchen/dishes/Tray.h"
#include "game/kitchen/soup/SoupFill.h"
#include "game/kitchen/soup/WaterCollision.h"

using namespace Kitchen;
using namespace Shapes;

namespace {

/// The soup bowl is a straight cone inside, so that a scaled disc fits it at every level.
constexpr Basin SoupCone{.floor = {2, 1}, .rim = {4.15, 4.2}};
// Empty is just below the cone's floor at 1, so the inside of the bowl hides the disc.
constexpr float EmptyLevel = 0.95f, FullLevel = 3.6f;
/// What floats really lies on an unseen floor just under the surface.
constexpr float FloatingLevel = 3.22f;
constexpr Basin SaladBasin{.floor = {3.2, 0.9}, .rim = {4.6, 2.5}};

constexpr float SoupRadiusAt(float height) {
    // A height of 2.6 is halfway from 1 to 4.2, which gives the middle radius, 3.075.
    const float share = (height - SoupCone.floor.y) / (SoupCone.rim.y - SoupCone.floor.y);
    return Math::Mix(SoupCone.floor.x, SoupCone.rim.x, share);
}

Shape SoupBowl() {
    const Outline outer = Smooth({{1.9, 0.25}, {2, 0.6}, {3.2, 1.6}, {4.1, 3}, {4.45, 4.2}}, 2);
    const Shape outside =
        Lathe(outer, 32).Paint(Palette::LanternRed, Gloss::Ceramic).Stripes(Vec3::Up, 9, 0.22f, Palette::Gold, 3.5f);
    const Shape lip = Torus(4.3f, 0.19f, 32, 6).Move(0, 4.2f, 0);
    const Shape inside = Lathe({SoupCone.rim, SoupCone.floor, {0, SoupCone.floor.y}}, 32);
    // The wall leans out by 2.15 over a rise of 3.2, which is about 34 degrees, so a dash turned
    // by that much lies flat against it.
    const Shape dash = Box({0.42, 0.16, 0.05}, 0.02f, 1).Turn(34, 0, 0).Move(0, 3.88f, SoupRadiusAt(3.88f) - 0.02f);
    return outside + (lip + inside).Paint(Palette::Cream, Gloss::Ceramic) + dash.Ring(16).Paint(Palette::LanternRed);
}

Shape SoupTrayModel() {
    const Shape tray =
        Slab(RoundedRect(9.8f, 9.2f, 1.2f, 4), 0.3f, 0.12f).OnFloor().Paint(Palette::Indigo, Gloss::Ceramic);
    return tray + SoupBowl() + Tableware::Chopsticks(Palette::Bamboo).Scale(0.78f).Move(0, 0.3f, -3.8f);
}

Node& AddLevel(Node& root, std::string name, float height) {
    // The extra 0.03 pushes the disc's edge into the wall, so that no gap shows round the soup.
    const float scale = (SoupRadiusAt(height) + 0.03f) / SoupSurfaceRadius;
    return root.AddChild(std::move(name), Vec3::Up * height).SetLocalScale(scale);
}

void AddSoup(Node& root) {
    auto& fill = root.Add<SoupFill>();
    // These two are bare markers, each with a height and the scale that fits there. As the wall is
    // straight, an even blend of both fits it in between.
    fill.minFillPosition = AddLevel(root, "Empty", EmptyLevel);
    fill.maxFillPosition = AddLevel(root, "Full", FullLevel);
    fill.soupSphereBounds = root.AddChild("Middle", Vec3::Up * FloatingLevel);
    fill.sphereBoundsSize = 4.8f;
    fill.soupPS = Effects::Steam(root.AddChild("Steam", {-2, 4.2, 0}), 1.4f).OnDemand();

    Node& surface = AddLevel(root, "Surface", EmptyLevel);
    SetModel(surface, [] { return Flat(Circle(SoupSurfaceRadius, 32)); }).castShadows = false;
    // The cylinder hangs down from the disc. As a trigger it reports what enters and holds nothing
    // up.
    surface.Add<Collider>().SetCylinder(SoupSurfaceRadius, 0.6f, ColliderAxis::Y, {0, -0.3, 0}).SetTrigger(true);
    AddToppingFloat(surface, SoupSurfaceRadius);
    auto& water = surface.Add<WaterCollision>();
    water.soupFill = fill;
    water.speedWaveSpread = 0.06f;
    fill.soupPlane = surface;
}

void SoupDish(Node& root) {
    SetModel(AddStage(root.AddChild("Body")), SoupTrayModel);
    // The basin starts at the floating level, where the cone's radius is about 3.49. Only the
    // floor node, which AddBasin answers, changes its layer; the walls keep theirs.
    AddBasin(root, {.floor = {SoupRadiusAt(FloatingLevel), FloatingLevel}, .rim = SoupCone.rim}).layer =
        SoupFloorLayer();
    AddSoup(root);
    FitOutDish(root.Add<SoupTray>(), 2 * SoupCone.rim.x, 6);
}

/// Curly, with a pale rib; it grows from the origin along +z and curves up.
Shape LettuceLeaf() {
    const auto point = [](float u, float v) {
        // The width follows a sine: 0.47 to either side at the stem, the full 1.9 at a `v` of
        // about 0.72, and 0.70 at the tip.
        const float across = 2 * u - 1, width = 1.9f * std::sin(Math::Pi * (0.08f + 0.8f * v * v));
        const float frill = 0.2f * v * v * std::sin(across * 9) + 0.12f * across * across * std::sin(v * 14);
        return Vec3{across * width, 1.9f * v * v * v + frill + 0.1f, 4.7f * v - 0.7f * across * across * v};
    };
    const auto colour = [](Vec3 at) {
        const float fromRib = Math::Clamp01(std::abs(at.x) * 0.55f + at.z * at.z * 0.025f);
        return Color::Lerp(Color::Hex(0xE2F3A0), Color::Hex(0x58B83C), fromRib);
    };
    return Sheet(point, 10, 7).Paint(colour).Glossy(0.45f).TwoSided();
}

Shape SaladBowl() {
    // One outline goes up the outside to the rim and back down the inside to the axis, so a single
    // lathe makes both walls.
    const Outline profile =
        Smooth({{2.4, 0}, {3.8, 0.6}, {4.75, 1.8}, {4.95, 2.45}, {4.7, 2.5}, {4.3, 1.6}, {3.2, 0.8}, {0, 0.7}}, 2);
    const Shape bowl = Lathe(profile, 32)
                           .Paint(Palette::Porcelain, Gloss::Ceramic)
                           .Stripes(Vec3::Up, 9, 0.25f, Palette::Wainscot, 1.75f);
    return bowl + LettuceLeaf().Move(0, 0.75f, 0.1f).Ring(7);
}

void SaladDish(Node& root) {
    AddModel(root, "Body", SaladBowl);
    AddBasin(root, SaladBasin);
    FitOutDish(root.Add<Tray>(), 2 * SaladBasin.rim.x, 5);
}

}  // namespace

void Kitchen::RegisterBowls() {
    Resources::RegisterTemplate("Kitchen/Dishes/SoupBowl", SoupDish);
    Resources::RegisterTemplate("Kitchen/Dishes/SaladBowl", SaladDish);
}
