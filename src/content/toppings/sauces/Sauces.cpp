/*
 * Registers three templates for each sauce recipe: a bare bottle, a working jar and the splash of
 * its stream. The jar starts from the same bottle and adds the fluid level, a stream at the spout
 * and drips. Its stream refers to the splash by template name, so the path used there and the one
 * registered must agree. Colour, pattern and glow come from the recipe, while sizes and flow
 * settings are the same for all sauces.
 */
#include "content/toppings/sauces/Sauces.h"

#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "content/kit/Textures.h"
#include "content/toppings/DispenserParts.h"
#include "content/toppings/sauces/SauceBottles.h"
#include "game/toppings/sauce/SauceFluid.h"
#include "game/toppings/sauce/SauceJarDecorator.h"
#include "game/toppings/stream/SauceCollision.h"
#include "game/toppings/stream/SauceFXSpawner.h"

namespace {

using enum BottleLook::Form;
using namespace Palette;

/// The colour of a stream by its texture coordinates: x runs round it, y along it.
using Pattern = Color (*)(Vec2 uv);

// Fields left out at the end of an entry keep their defaults. A plain sauce that glows has to
// write nullptr for the pattern to get to the glow.
struct Recipe {
    const char* name;
    BottleLook look;
    EmotionType emotion = EmotionType::Default;
    /// Null for a plain sauce.
    Pattern pattern = nullptr;
    float glow = 0;
};

// The hue makes one full circle along the texture, so the last row runs on into the first where
// the texture repeats.
Color RainbowBands(Vec2 uv) {
    return Color::Hsv(uv.y * 360, 0.6f, 1);
}

Color Swirl(Vec2 uv) {
    return Math::Repeat(uv.x + uv.y * 4, 1) < 0.5f ? Pink : White;
}

// Two waves are multiplied to give irregular patches: gold where the product is positive, dark red
// where it is negative, and plain orange where it is near 0. Both make whole numbers of waves over
// the texture, so it repeats without a seam.
Color Embers(Vec2 uv) {
    const float heat = Math::SinDeg(uv.y * 1080) * Math::SinDeg(uv.y * 720 + uv.x * 360);
    return Color::Lerp(Color::Hex(0xFF5A1F), heat > 0 ? Gold : Color::Hex(0x8A1E12), std::abs(heat) * 1.3f);
}

// Ten waves along and three round leave white spots where the product of the two passes 0.45; a
// higher limit makes the spots smaller.
Color Froth(Vec2 uv) {
    return Math::SinDeg(uv.y * 3600) * Math::SinDeg(uv.x * 1080) > 0.45f ? White : Color::Hex(0x86D9FA);
}

const Recipe Recipes[] = {
    {"S_Teriyaki", {Cruet, Color::Hex(0x6E3012), Red, Paper, Emblems::Drop}},
    {"S_Mayo", {Squeeze, Color::Hex(0xFFEDB0), Teal, Blue, Emblems::FriedEgg}},
    {"S_Chilli", {Can, Color::Hex(0xE32A1C), Yellow, Cream, Emblems::Chilli}, EmotionType::Spicy},
    {"S_Chocolate", {Squeeze, Color::Hex(0x552A17), Pink, Cream, Emblems::ChocolateBar}, EmotionType::Chocolate},
    {"S_Rainbow",
     {Flask, Color::Hex(0xD98CF5), Gold, White, Emblems::Rainbow},
     EmotionType::Unicorn,
     RainbowBands,
     0.1f},
    {"S_IceCream", {Cruet, Pink, White, Teal, Emblems::IceCream}, EmotionType::IceCream, Swirl},
    {"S_Energy", {Can, Color::Hex(0x9CF02E), Charcoal, Purple, Emblems::Bolt}, EmotionType::Redbull, nullptr, 0.2f},
    {"S_Lava", {Cone, Color::Hex(0xFF5A1F), Charcoal, Gold, Emblems::Volcano}, EmotionType::Volcano, Embers, 0.35f},
    {"S_Bubbles", {Flask, Sky, Pink, Blue, Emblems::Bubbles}, EmotionType::Bubbles, Froth},
};

/// Of the stream from an open jar.
constexpr float StreamRadius = 0.125f;

/// The height of the liquid above the jar's middle, upright or upside down.
constexpr float EmptyLevel = -0.8f, FullLevel = 1.1f;

MaterialPtr StreamMaterial(const Recipe& recipe) {
    constexpr float PatternLength = 4;
    // A patterned stream has a white base so that the texture alone sets its colour; a plain one
    // takes the sauce's colour.
    MaterialPtr material = recipe.pattern
                               ? Material::Lit(Color::White, Gloss::Liquid, Textures::Pattern(128, recipe.pattern))
                               : Material::Lit(recipe.look.sauce, Gloss::Liquid);
    // Stretches one repeat of the pattern over 4 units of the coordinate along the stream, and
    // leaves the one round it as it is.
    material->SetTextureScale({1, 1 / PatternLength});
    material->SetGlow(recipe.glow);
    return material;
}

// Refers to nodes in the tree of the root that was passed in, so it must not be kept longer than
// that tree.
struct Bottle {
    Node& liquid;
    Node& cap;
};

Bottle BuildBottle(Node& root, const Recipe& recipe) {
    const BottleLook* look = &recipe.look;
    // Made anew for each bottle because the fill level is stored in the material; bottles sharing
    // one would fill and empty together.
    const MaterialPtr liquid = Material::Custom("jar_liquid", Color::White, Gloss::Liquid);
    // The full level of 1.1 lies above the body's rim at 0.5, so an untouched bottle looks filled
    // to the top.
    liquid->SetFloat("_FillAmount", FullLevel);
    SetModel(root, [look] { return BottleTrim(*look); });
    const Bottle bottle{AddModel(
                            root, "Liquid", [look] { return BottleBody(*look); }, {}, liquid),
                        AddModel(root, "Cap", [look] { return BottleCap(*look); })};
    KeepOutOfShadows(root);
    return bottle;
}

SauceFlow& AddStream(Node& spout, const Recipe& recipe) {
    auto& flow = spout.Add<SauceFlow>();
    flow.material = StreamMaterial(recipe);
    flow.receiveShadows = false;
    // Open, the jar pushes out a chain this long.
    flow.maxLength = 8;
    // Round outlines of the stream's radius.
    for (SauceFlow::Shape& shape : flow.shapeData) {
        for (ShapeData* outline : {&shape.shapeDataMin, &shape.shapeDataMax}) {
            // Scales the points in place, so this must run once per stream: a second pass would
            // shrink them by 0.125 again.
            for (Vec2& point : outline->vertices) point *= StreamRadius;
        }
    }
    flow.inertion = 0.85f;
    flow.flowSpeed = 9;
    flow.shakingWave = 1.5f;
    flow.shakingWaveLenght = 7;
    flow.shakingSize = 0.12f;
    flow.shakingSizeLenght = 14;

    auto& landing = spout.Add<SauceCollision>();
    // Jars are left out so that the stream doesn't land on the jar it comes from; BuildJar puts
    // its root on that layer.
    landing.collisionMask = LayerMask::Default().Without(Layers::Named("Borders")).Without(Layers::Named("Jars"));
    landing.shapeData.CirclePreset(6);
    // A trail spreads to about twice the stream's width.
    landing.shapeData.size = 1.9f * StreamRadius;
    // Both curves start at 0, so a trail closes to a point at its ends. The end cap is at 0.9
    // after a fifth of its length, which makes it blunter than the beginning.
    landing.shapeData.beginCapCurve = Curve{{0, 0}, {0.4, 0.9}, {1, 1}};
    landing.shapeData.endCapCurve = Curve{{0, 0}, {0.2, 0.9}, {1, 1}};
    spout.Add<SauceFXSpawner>().fxPrefab = fmt::format("Toppings/Splashes/{}", recipe.name);
    return flow;
}

void BuildJar(Node& root, const Recipe& recipe) {
    const Bottle bottle = BuildBottle(root, recipe);
    root.layer = Layers::Named("Jars");
    MakePickable(root);

    auto& jar = root.Add<SauceJarDecorator>();
    GiveEffect(jar, recipe.emotion);
    jar.speedFillBar = 0.22f;
    jar.cap = bottle.cap;
    jar.sauceFluid = bottle.liquid.Add<SauceFluid>();
    // The same full level was set on the material in BuildBottle, so the level doesn't jump when
    // the fluid takes over.
    jar.sauceFluid->minFill = EmptyLevel;
    jar.sauceFluid->maxFill = FullLevel;
    // The spout sits 0.05 inside the tip, so the start of the stream is hidden, and is turned to
    // point out of the bottle's mouth.
    jar.flowEmiter = AddStream(root.AddChild("Spout", {0, SpoutHeight - 0.05f, 0}, {-90, 0, 0}), recipe);

    auto& drips =
        Effects::Stream(root.AddChild("Drips", {0, SpoutHeight, 0}), ParticleSprite::Dot, 7, recipe.look.sauce);
    // In world space, drops that have left the jar fall where they are and don't follow its
    // movements.
    drips.space = ParticleSpace::World;
    drips.startSize = {0.1, 0.18};
    drips.startLifetime = 0.5;
    drips.gravity = 14;
    jar.fluidParticle = drips;
}

void BuildSplash(Node& root, const Recipe& recipe) {
    auto& splash = Effects::Stream(root, ParticleSprite::Dot, 30, recipe.look.sauce.Lighter(0.15f));
    // A single burst: drops appear for 0.15 s and live 0.25 s, so the splash is over after about
    // 0.4 s.
    splash.loop = false;
    splash.duration = 0.15f;
    splash.space = ParticleSpace::World;
    splash.shape = ParticleShape::Sphere(0.1f);
    splash.startSpeed = {1, 2};
    splash.startSize = {0.1, 0.2};
    splash.startLifetime = 0.25;
    splash.gravity = 6;
}

}  // namespace

void RegisterSauces() {
    for (const Recipe& recipe : Recipes) {
        const std::string name = recipe.name;
        // Capturing by reference is sound here because the recipes have static storage and outlive
        // the builders.
        Resources::RegisterTemplate("Toppings/Models/" + name, [&recipe](Node& root) { BuildBottle(root, recipe); });
        Resources::RegisterTemplate("Toppings/Jars/" + name, [&recipe](Node& root) { BuildJar(root, recipe); });
        Resources::RegisterTemplate("Toppings/Splashes/" + name, [&recipe](Node& root) { BuildSplash(root, recipe); });
    }
}
