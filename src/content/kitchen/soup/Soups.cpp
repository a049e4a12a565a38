/*
 * Registers the soups, the kettle that pours them, the phase that uses it, and the steam and
 * splash effects. These parts find each other by resource path, so a path must be spelled the same
 * where it is registered and where it is used. Each row of the soup table yields a splash template
 * and a substance that names that splash. The kettle's template joins the model, the stream from
 * its spout and the collision component that sits on the stream.
 */
#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "content/kit/Textures.h"
#include "content/kitchen/Staging.h"
#include "content/kitchen/Templates.h"
#include "content/kitchen/soup/SoupSurface.h"
#include "game/kitchen/noodles/press/Mover.h"
#include "game/kitchen/soup/Kettle.h"
#include "game/kitchen/soup/KettleOrder.h"
#include "game/kitchen/soup/KettlePhase.h"
#include "game/kitchen/soup/SoupCollision.h"
#include "game/toppings/stream/SauceFlow.h"

using namespace Kitchen;
using namespace Shapes;

namespace {

// `name` becomes part of both the substance's path and the splash's path, so it must be unique in
// the table.
struct Soup {
    const char* name;
    Color broth;
    /// The drops of oil on it.
    Color oil;
    float waterResistance;
};

// A new row is enough to register another soup. The kettle phase loads "Shoyu" by name, so that
// row can't be renamed alone.
constexpr Soup AllSoups[] = {
    {"Shoyu", Color::Hex(0xC9772B), Color::Hex(0xF5B942), 3},
    {"Miso", Color::Hex(0xE8B968), Color::Hex(0xFFE3A0), 2},
    {"Chilli", Color::Hex(0xE2502A), Color::Hex(0xFF9A3C), 2.5f},
};

constexpr const char* SpoutSteam = "Kitchen/Effects/SpoutSteam";
// In the pivot's space. The modelled spout ends here, and both the stream and the steam start
// here, so they stay together when the spout is reshaped.
constexpr Vec3 SpoutTip{-3.9, 1.15, 0};
/// Of the stream from the spout.
constexpr float StreamRadius = 0.3f;

/// Clear but for scattered round drops.
TexturePtr OilDrops(Color oil) {
    // The square is split into 9 by 9 cells with at most one drop in each, so a pixel needs to
    // look only at its own cell.
    return Textures::Pattern(256, [oil](Vec2 uv) {
        constexpr float Cells = 9;
        const Vec2 cell{std::floor(uv.x * Cells), std::floor(uv.y * Cells)};
        // Seeding by cell gives all pixels of a cell the same radius and centre. The draws must
        // keep their order. Soups share one layout of drops and differ in colour.
        Rng dice(uint64_t(cell.x * 131 + cell.y * 7919 + 5));
        // A radius below -0.02 leaves the cell empty, which breaks up the grid.
        const float radius = dice.Range(-0.05f, 0.24f);
        // The largest radius, the largest shift and the soft edge add up to 0.24 + 0.24 + 0.02 =
        // 0.5, half a cell, so a drop is not cut off at its cell's border.
        const float distance = Vec2::Distance(uv * Cells - cell, Vec2::Half + dice.InCircle() * 0.24f);
        return oil.WithAlpha(0.75f * (1 - Math::SmoothStep(radius - 0.03f, radius + 0.02f, distance)));
    });
}

SoupSubstanceDataPtr MakeSoup(const Soup& soup, const std::string& splash) {
    auto data = std::make_shared<SoupSubstanceData>();
    data->waterResistance = soup.waterResistance;
    data->soupMaterial = Material::Custom("soup", soup.broth, Gloss::Liquid);
    data->soupMaterial->SetMainTexture(OilDrops(soup.oil));
    data->soupMaterial->SetDecal(true);
    // The shader has to know the size of the disc it draws on, here 7.4 across.
    data->soupMaterial->SetFloat("_Diameter", 2 * SoupSurfaceRadius);
    data->soupJetPS = SpoutSteam;
    data->splashPS = {splash};
    return data;
}

/// Its spout points along -x.
Shape KettleModel() {
    const Outline belly = Smooth({{0, -1.7}, {1.5, -1.65}, {2.3, -0.7}, {2.2, 0.6}, {1.35, 1.55}}, 3);
    const Shape body =
        Lathe(belly, 28).Paint(Palette::Indigo, Gloss::Ceramic).Stripes(Vec3::Up, 9, 0.2f, Palette::Gold, -0.95f);
    // The lid starts 0.1 wider and 0.05 lower than the belly's open top, which hides the opening.
    const Shape lid =
        Lathe(Smooth({{1.45, 1.5}, {1.3, 1.75}, {0.6, 2}, {0, 2.05}}, 2), 24).Paint(Palette::Porcelain, Gloss::Ceramic);
    const Shape knob = Sphere(0.38f, 10).Move(0, 2.3f, 0).Paint(Palette::LanternRed, Gloss::Ceramic);
    // Begins inside the belly so that the joint is closed. Its mouth of 0.34 is just wider than
    // the stream's 0.3.
    const Shape spout =
        Tube({{-1.7, -0.6, 0}, {-2.8, -0.25, 0}, {-3.25, 0.7, 0}, SpoutTip}, {0.8f, 0.52f, 0.4f, 0.34f}, 10, 4);
    const Shape handle = Tube(Arc(1.85f, -8, 188, 9), 0.2f).Scale(1, 1.35f, 1).Move(0, 1.35f, 0).Paint(Palette::Bamboo);
    // Follows the same arc, stretch and shift as the handle but is thicker, so it wraps the top of
    // it; change both together.
    const Shape grip = Tube(Arc(1.85f, 55, 125, 4), 0.3f).Scale(1, 1.35f, 1).Move(0, 1.35f, 0).Paint(Palette::DarkWood);
    const Shape petals = Ellipsoid({0.2, 0.05, 0.3}, 6).Move(0, 0, 0.36f).Ring(5).Paint(Palette::Porcelain);
    const Shape blossom = (petals + Sphere(0.14f, 6).Paint(Palette::Gold)).Turn(-84, 0, 0).Move(0, 0.1f, -2.33f);
    return body + lid + knob + spout.Paint(Palette::Indigo, Gloss::Ceramic) + handle + grip + blossom +
           blossom.Turn(0, 42, 0) + blossom.Turn(0, -42, 0);
}

// The stream hangs from the pivot and so tilts with the kettle.
SauceFlow& AddStream(Node& pivot) {
    // Tipped to pour, the spout points it steeply down, long enough to reach the soup in an empty bowl.
    auto& flow = pivot.AddChild("Stream", SpoutTip, {38, -90, 0}).Add<SauceFlow>();
    flow.maxLength = 8.4f;
    // Round outlines of the stream's radius.
    for (SauceFlow::Shape& shape : flow.shapeData) {
        // Both outlines are scaled, so the stream keeps its radius whichever of the two it is
        // nearer to. The scaling is in place: a second pass would shrink it to 0.3 * 0.3 = 0.09.
        for (ShapeData* outline : {&shape.shapeDataMin, &shape.shapeDataMax}) {
            for (Vec2& point : outline->vertices) point *= StreamRadius;
        }
    }
    flow.inertion = 0.9f;
    flow.shakingWave = 2;
    flow.shakingWaveLenght = 9;
    flow.shakingSize = 0.1f;
    flow.shakingSizeLenght = 22;
    flow.material = Material::Lit(Color::White, Gloss::Liquid);
    return flow;
}

void KettleTemplate(Node& root) {
    // Clear of the right edge of the view, which is centred a little to the left of the bowl.
    constexpr Vec3 Rest{3.2f, 4.4f, 0};
    Node& stage = AddStage(root);
    Node& pivot = AddModel(stage, "Pivot", KettleModel, Rest);

    auto& kettle = root.Add<Kettle>();
    kettle.kettlePivot = pivot;
    kettle.waterPS = SpoutSteam;
    kettle.waterPSPivot = pivot.AddChild("Spout", SpoutTip);
    // A positive turn about z dips the -x side, where the spout is. From the rest position the tip
    // sinks from a height of 5.55 to about 3.04, and the stream's own 38 degrees become 74 below
    // level.
    kettle.pourRotation = {0, 0, 36};
    kettle.fillSpeed = 0.22f;
    kettle.flowEmiter = AddStream(pivot);
    auto& landing = kettle.flowEmiter->Self().Add<SoupCollision>();
    landing.kettle = kettle;
    landing.collisionMask = LayerMask::Default().Without(SoupFloorLayer());

    auto& mover = root.Add<Mover>();
    // The same point as the pivot's, so that the mover starts from where the model stands.
    mover.startPosition = stage.AddChild("Rest", Rest);
    mover.boundingSphereRadius = 1;
    mover.speed = 0.6f;
}

void KettlePhaseTemplate(Node& root) {
    auto& phase = root.Add<KettlePhase>();
    phase.kettlePrefab = "Kitchen/Kettle";
    // Loaded when the template is built, so the soups must be registered by then.
    phase.soupSubstanceData = Resources::Load<SoupSubstanceData>("Kitchen/Soups/Shoyu");
    phase.phaseProgressBarPrefab = QualityBar;
    root.Add<KettleOrder>();
}

}  // namespace

void Kitchen::RegisterSoups() {
    Resources::RegisterTemplate(SpoutSteam, [](Node& root) { Effects::Steam(root, 0.7f); });
    for (const Soup& soup : AllSoups) {
        const std::string splash = fmt::format("Kitchen/Effects/{}Splash", soup.name);
        // The soup can be captured by reference because the table is static. The path is a local
        // of the loop, so the substance's builder below keeps a copy of it.
        Resources::RegisterTemplate(splash, [&soup](Node& root) { Effects::Splash(root, 0.8f, soup.oil); });
        Resources::Register<SoupSubstanceData>(fmt::format("Kitchen/Soups/{}", soup.name),
                                               [&soup, splash] { return MakeSoup(soup, splash); });
    }
    Resources::RegisterTemplate("Kitchen/Kettle", KettleTemplate);
    Resources::RegisterTemplate("Kitchen/Phases/Kettle", KettlePhaseTemplate);
}
