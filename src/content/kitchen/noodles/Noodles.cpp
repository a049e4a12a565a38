/*
 * Defines the noodle kinds, the press that makes them and the phase that uses both. A noodle kind
 * holds its cross-section, its material and the dough shown in the tank. Press() builds the
 * machine with its tank and marks where nozzles go, naming the nozzle template by path, and
 * NoodlePhase() names the default press and loads the default noodle. The measures of the tank are
 * shared by body, glass and dough, which are modelled apart and have to fit together.
 */
#include "content/kit/Models.h"
#include "content/kit/Textures.h"
#include "content/kitchen/Staging.h"
#include "content/kitchen/Templates.h"
#include "game/kitchen/fill/LiquidSimulation.h"
#include "game/kitchen/noodles/NoodlesPhase.h"
#include "game/kitchen/noodles/press/Mover.h"
#include "game/kitchen/noodles/press/NoodleExtruder.h"
#include "game/kitchen/noodles/press/NoodlesMachine.h"

using namespace Kitchen;
using namespace Shapes;

namespace {

constexpr float TankRadius = 1.85f, TankFloor = 0.9f, TankHeight = 2.9f;
constexpr Color Enamel = Palette::LanternRed, EggDough = Color::Hex(0xFFD27A);

MaterialPtr Dough(Color color) {
    MaterialPtr material = Material::Custom("tank", color, 0.4f);
    // Starts out full.
    material->SetFloat("_FillAmount", 1);
    material->SetGlow(0.2f);
    return material;
}

// The base for the other kinds as well, which change the cross-section or the material afterwards.
NoodleDataPtr RoundNoodle(Color color, float radius) {
    auto data = std::make_shared<NoodleData>();
    data->segmentRadius = radius;
    data->segmentLenght = 0.9f;
    data->Cirlce(6);
    data->material = Material::Lit(color, 0.6f);
    data->material->SetGlow(0.14f);
    data->liquidMaterial = Dough(color);
    return data;
}

NoodleDataPtr Soba() {
    NoodleDataPtr data = RoundNoodle(Color::Hex(0xA5CB62), 0.24f);
    // Replaces the round cross-section set up by RoundNoodle().
    data->Square({0.85, 0.85});
    return data;
}

NoodleDataPtr RainbowRibbon() {
    NoodleDataPtr data = RoundNoodle(Palette::Pink, 0.25f);
    // Flattens the circle into a ribbon, 1.6 / 0.6 or about 2.7 times as wide as it is thick.
    for (Vec2& point : data->segmentPoints) point = point * Vec2{1.6, 0.6};
    // The hue goes once round the colour circle, and 360 degrees is the same red as 0, so the
    // texture repeats without a seam.
    const TexturePtr rainbow = Textures::Pattern(64, [](Vec2 uv) { return Color::Hsv(360 * uv.y, 0.55f, 1); });
    // White lets the texture's colours through unchanged. The dough in the tank keeps the pink
    // from above.
    data->material = Material::Lit(Color::White, 0.6f, rainbow);
    data->normalizeV = false;
    // With a scale of 0.11, one round of colours takes about 9 units of v.
    data->uvScale = {1, 0.11};
    return data;
}

Shape PressBody() {
    // 0.9 + 2.9 + 0.15 = 3.95. The glass ends at 0.9 + 3.1 = 4, so its rim is hidden 0.05 inside
    // the cap, just as its foot is 0.1 inside the funnel.
    constexpr float Lid = TankFloor + TankHeight + 0.15f;
    const Shape funnel =
        Lathe(Rounded({{0, -0.6}, {1.45, -0.6}, {2.2, 0.4}, {2.2, TankFloor + 0.1}, {0, TankFloor + 0.1}}, 0.2f), 28);
    const Shape cap =
        Lathe(Rounded({{0, Lid}, {2.2, Lid}, {2.2, Lid + 0.45}, {0.6, Lid + 0.85}, {0, Lid + 0.85}}, 0.2f), 28);
    const Shape bands =
        Torus(2.15f, 0.13f, 28, 6).Move(0, TankFloor + 0.1f, 0) + Torus(1.45f, 0.14f, 20, 6).Move(0, -0.55f, 0);
    const Shape handle =
        Tube({{2, 0.5, 0}, {3.1, 1.1, 0}, {3.2, 3.2, 0}, {2, Lid + 0.2, 0}}, 0.2f).Paint(Palette::Steel, Gloss::Metal) +
        Capsule({3.27, 1.6, 0}, {3.3, 2.8, 0}, 0.36f).Paint(Palette::DarkWood);
    const Shape spokes = Capsule({-1.2, 0, 0}, {1.2, 0, 0}, 0.1f, 6).Ring(2).Turn(0, 45, 0);
    const Shape wheel =
        (Torus(1.25f, 0.17f, 20, 6) + spokes + spokes.Turn(0, 90, 0) + Sphere(0.33f, 8)).Move(0, Lid + 1.35f, 0);
    const Shape screw = Cylinder(0.2f, 1, 0, 8).Move(0, Lid + 0.9f, 0);
    return (funnel + cap).Paint(Enamel, Gloss::Ceramic) + (bands + wheel + screw).Paint(Palette::Gold, Gloss::Metal) +
           handle.Mirrored();
}

Shape TankGlass() {
    return Lathe({{TankRadius + 0.12, 0}, {TankRadius + 0.12, TankHeight + 0.2}}, 24)
        .Paint(Color::Hex(0xE6F8FF), Gloss::Liquid);
}

Shape TankDough() {
    // Has no bottom, as its lower edge is out of sight inside the funnel. It is 0.12 narrower than
    // the glass all round, which keeps the two surfaces apart. Its colour comes from the dough
    // material.
    return Lathe(Rounded({{TankRadius, 0}, {TankRadius, TankHeight - 0.2}, {0, TankHeight}}, 0.3f), 24).Glossy(1);
}

/// The extruder sits deep enough in the tip that each new link begins unseen.
void Nozzle(Node& root) {
    SetModel(root, [] {
        return Lathe(Rounded({{0, -0.6}, {0.42, -0.6}, {0.54, 0.3}}, 0.1f), 12).Paint(Palette::Gold, Gloss::Metal);
    });
    // 84 degrees turn +z almost straight down. The missing 6 leave it leaning towards the nozzle's
    // front, which faces away from the middle of the press.
    auto& extruder = root.AddChild("Extruder", Vec3::Up * 0.1f, {84, 0, 0}).Add<NoodleExtruder>();
    extruder.speed = 5.2f;
    extruder.Self().layer = NoodleLayer();
}

void Press(Node& root, int nozzles) {
    Node& stage = AddStage(root);
    SetModel(stage, PressBody);
    AddModel(stage, "Glass", TankGlass, Vec3::Up * TankFloor, Materials::Glass());

    auto& machine = root.Add<NoodlesMachine>();
    // Starts with egg dough, the colour of the default ramen.
    machine.filler = AddModel(root, "Tank", TankDough, Vec3::Up * TankFloor, Dough(EggDough)).Add<LiquidSimulation>();
    machine.noodlePrefab = "Kitchen/Nozzle";
    machine.noodlesParent = stage.AddChild("Nozzles", Vec3::Down * 0.8f);
    // Places are made here, not nozzles, so their number sets how many the press has room for.
    for (int i = 0; i < nozzles; ++i) {
        // Spreads the places evenly from 20 degrees on: 20, 110, 200 and 290 for four, or 20, 140
        // and 260 for three. The same angle turns a place to face outwards.
        const float degrees = 20 + 360.f * float(i) / float(nozzles);
        machine.noodlesParent->AddChild("Place", Quat::Euler(0, degrees, 0) * Vec3::Forward * 0.85f, {0, degrees, 0});
    }
}

void NoodlePhase(Node& root) {
    auto& phase = root.Add<NoodlesPhase>();
    phase.defaultNoodlesMachinePrefab = "Kitchen/Press";
    // Loaded while the phase is being built, so the noodle has to be registered by then.
    phase.noodleData = Resources::Load<NoodleData>("Kitchen/Noodles/Ramen");
    phase._phaseProgressBarPrefab = QualityBar;
    phase.levelCrystalPrefab = "Pickups/Crystal";
    // The press reaches the far side of what floats over the gauge beside the dish, but a press kept over the dish
    // is well clear of the near side.
    phase.boundingSphereRadiusPlate = 6.8f;
    phase.pickUpSpread = 1.5f;
    phase.mover = root.Add<Mover>();
    // The phase's own node, which also carries the mover.
    phase.mover->startPosition = root;
    phase.mover->speed = 0.6f;
}

}  // namespace

void Kitchen::RegisterNoodles() {
    Resources::Register<NoodleData>("Kitchen/Noodles/Ramen", [] { return RoundNoodle(EggDough, 0.24f); });
    Resources::Register<NoodleData>("Kitchen/Noodles/Udon", [] { return RoundNoodle(Color::Hex(0xFFEBC4), 0.3f); });
    Resources::Register<NoodleData>("Kitchen/Noodles/Soba", Soba);
    Resources::Register<NoodleData>("Kitchen/Noodles/Rainbow", RainbowRibbon);
    Resources::RegisterTemplate("Kitchen/Nozzle", Nozzle);
    Resources::RegisterTemplate("Kitchen/Press", [](Node& root) { Press(root, 4); });
    Resources::RegisterTemplate("Kitchen/SoupPress", [](Node& root) { Press(root, 3); });
    Resources::RegisterTemplate("Kitchen/Phases/Noodles", NoodlePhase);
}
