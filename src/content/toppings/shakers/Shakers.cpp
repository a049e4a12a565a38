/*
 * Turns two tables of shaker descriptions into named templates that the rest of the game can build
 * by path. `RegisterShakers` walks both tables; for each row it registers the pieces first, then
 * the shaker that throws them, and for decorators also a bare model. A shaker finds its pieces
 * only through their paths, which `PiecePath` makes for both sides. The builders keep references
 * or pointers to the rows instead of copies, so a row must outlive every template made from it.
 */
#include "content/toppings/shakers/Shakers.h"

#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "content/toppings/DispenserParts.h"
#include "content/toppings/shakers/ShakerJars.h"
#include "content/toppings/shakers/ToppingFloat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/toppings/shakers/SprinkleDecorator.h"
#include "game/toppings/shakers/Sprinkles.h"
#include "game/toppings/spice/Flavoring.h"
#include "game/toppings/spice/SpawnSprinkles.h"

namespace {

using enum JarLook::Form;
using namespace Palette;
using Emotion = EmotionType;

// One row of the tables below. The rows are filled in by position, so the order of the fields
// matters, and `emotion` comes last so that a row can leave it out.
struct Shaker {
    const char* name;
    JarLook look;
    /// The longest side of a piece, and how many a shake throws.
    float pieceSize;
    int count;
    // Only `BuildDecorator` reads this; a spice's value has no effect.
    Emotion emotion = Emotion::Default;
};

constexpr Color Ice = Color::Hex(0xD9F4FF), Berry = Color::Hex(0xC92A62), Lime = Color::Hex(0x9BE564);

// A name becomes part of the template paths, so it must be unique, and renaming a row also renames
// its model, its shaker and its pieces for whoever loads them by path.
const Shaker Decorators[] = {
    {"D_Sesame", {Jar, Paper, Red, Teal, Pieces::Sesame}, 0.42f, 10},
    {"D_Scallion", {Tin, Green, Steel, White, Pieces::Scallion}, 0.55f, 8},
    {"D_Pepper", {Mill, DarkWood, Steel, Paper, Pieces::Peppercorn}, 0.32f, 10},
    {"D_Coins", {Barrel, Brown, Gold, Indigo, Pieces::Coin}, 0.9f, 5, Emotion::Rich},
    {"D_Earbuds", {Carton, White, Sky, Blue, Pieces::Earbud}, 1.1f, 3, Emotion::AirPods},
    {"D_Rings", {Gem, Purple, Gold, Indigo, Pieces::DiamondRing}, 1.05f, 4, Emotion::Rings},
    {"D_GummyBears", {Jar, Yellow, Green, White, Pieces::GummyBear}, 1.15f, 3, Emotion::Habibo},
    {"D_Gumballs", {Globe, Ice, Red, White, Pieces::Gumball}, 0.62f, 6, Emotion::Bubblegum},
    {"D_RainbowSweets", {Cup, Sky, Purple, White, Pieces::RainbowSweet}, 0.95f, 6, Emotion::Sketols},
    {"D_Caviar", {Tin, Indigo, Gold, Paper, Pieces::Caviar}, 0.62f, 6, Emotion::Caviar},
    {"D_Ice", {Gem, Ice, Steel, Blue, Pieces::IceCube}, 0.95f, 4, Emotion::Ice},
    {"D_Saucers", {Globe, Lime, Purple, Charcoal, Pieces::Saucer}, 1.15f, 4, Emotion::Alien},
    {"D_Olives", {Jar, Tea, Gold, Cream, Pieces::Olive}, 0.8f, 5, Emotion::Olives},
    {"D_Sweetcorn", {Tin, Yellow, Steel, GoLip, Pieces::Sweetcorn}, 0.5f, 9, Emotion::Chuchala},
    {"D_Drumsticks", {Barrel, Orange, Brown, Cream, Pieces::Drumstick}, 1.35f, 3, Emotion::Meat},
    {"D_Biscuits", {Barrel, Wall, White, Paper, Pieces::Biscuit}, 1, 4, Emotion::Oreo},
    {"D_Gifts", {Carton, GoLip, Red, White, Pieces::GiftBox}, 1, 4, Emotion::Present},
    {"D_Raspberries", {Jar, Berry, White, Cream, Pieces::Raspberry}, 0.8f, 3, Emotion::Raspberry},
    {"D_ChocolateEggs", {Globe, Pink, Chocolate, Cream, Pieces::ChocolateEgg}, 0.95f, 4, Emotion::Kinder},
    {"D_Coffee", {Cup, Cream, Chocolate, Counter, Pieces::CoffeeBean}, 0.6f, 7, Emotion::Coffee},
    {"D_Spacemen", {Mill, Steel, Orange, Indigo, Pieces::JellySpaceman}, 1.1f, 4, Emotion::Amongus},
    {"D_Crisps", {Carton, Teal, Yellow, Indigo, Pieces::Crisp}, 1.15f, 4, Emotion::Pringles},
    {"D_Fries", {Cup, Blue, White, Indigo, Pieces::Fry}, 1.45f, 5, Emotion::Fries},
    {"D_Basketballs", {Globe, Blue, Orange, White, Pieces::Basketball}, 0.8f, 3, Emotion::Sneaker},
    {"D_Pizza", {Carton, Red, White, GoLip, Pieces::PizzaSlice}, 1.3f, 4, Emotion::Pizza},
    {"D_Burgers", {Cup, Red, Paper, Sky, Pieces::Burger}, 1.25f, 2, Emotion::Burger},
};

// The first row also gives "Toppings/Models/M_Spice" its look, so changing the order of the rows
// changes that model.
const Shaker Spices[] = {
    {"Chilli", {Mill, Red, DarkWood, Cream, Pieces::ChilliFlake}, 0.3f, 14},
    {"Nori", {Mill, Cucumber, DarkWood, Cream, Pieces::NoriShred}, 0.48f, 12},
    {"GoldLeaf", {Gem, Gold, Purple, Indigo, Pieces::GoldLeaf}, 0.42f, 12},
};

// Builds one loose piece as a small physics body. The row comes as a pointer so that the model's
// lambda can hold it by value.
void BuildPiece(Node& root, const Shaker* shaker, int variant) {
    constexpr float LeastThickness = 0.14f, Snugness = 0.75f;
    const auto model = [shaker, variant = int64_t(variant)] {
        return shaker->look.piece(int(variant)).Fit(shaker->pieceSize);
    };
    // The model has to be set first, because the collider below is measured from the renderer's
    // mesh.
    MeshRenderer& renderer = SetModel(root, model);
    // Only larger pieces cast shadows: a coin of 0.9 does, a sesame seed of 0.42 does not.
    renderer.castShadows = shaker->pieceSize > 0.7f;

    // The box is three quarters of the mesh on each axis, so that pieces sink into each other a
    // little when they pile up, but never thinner than 0.14. A side of 0.42 gives 0.315, while any
    // side under about 0.187 is raised to 0.14.
    const Vec3 size = Vec3::Max(renderer.mesh->LocalBounds().Size() * Snugness, Vec3::All(LeastThickness));
    root.Add<Collider>().SetBox(size).SetMaterial({.friction = 0.9f, .bounciness = 0.3f});
    // This layer is the one that the floor made by `AddToppingFloat` collides with; on another
    // layer the piece would sink through the liquid.
    root.layer = ToppingLayer();
    root.Add<Rigidbody>().SetDrag(0.4f, 2);
    root.Add<Sprinkles>().startForce = 5;
}

// Variants count from 0 in code but from 1 in the path, so variant 0 of the coins is
// "Toppings/Pieces/D_Coins 1".
std::string PiecePath(const Shaker& shaker, int variant) {
    return fmt::format("Toppings/Pieces/{} {}", shaker.name, variant + 1);
}

// Names one prefab for each variant. The paths must match those that `RegisterPieces` has
// registered for the same row.
std::vector<Prefab<>> PiecesOf(const Shaker& shaker) {
    std::vector<Prefab<>> pieces;
    for (int variant = 0; variant < Pieces::Variants; ++variant) pieces.emplace_back(PiecePath(shaker, variant));
    return pieces;
}

void RegisterPieces(const Shaker& shaker) {
    for (int variant = 0; variant < Pieces::Variants; ++variant) {
        // `variant` is captured by value because it changes and ends with the loop; `shaker` may
        // be a reference because it refers to a table row.
        Resources::RegisterTemplate(PiecePath(shaker, variant),
                                    [&shaker, variant](Node& root) { BuildPiece(root, &shaker, variant); });
    }
}

// Gives the node the jar's looks alone, without picking or throwing, which is what the shop models
// need. The lambda keeps a pointer into the row.
void ShowJar(Node& root, const Shaker& shaker) {
    SetModel(root, [look = &shaker.look] { return ShakerJar(*look); });
    KeepOutOfShadows(root);
}

/// Answers the mouth.
Node& BuildJar(Node& root, const Shaker& shaker) {
    ShowJar(root, shaker);
    MakePickable(root);
    // The jar is 2 tall and centred, so its top is at y = 1 and the mouth lies 0.05 above it,
    // clear of the lid.
    return root.AddChild("Mouth", {0, 1.05, 0});
}

void BuildDecorator(Node& root, const Shaker& shaker) {
    auto& decorator = root.Add<SprinkleDecorator>();
    GiveEffect(decorator, shaker.emotion);
    // The puff's position is the mouth node itself, a child of the jar, so it follows the jar as
    // that moves and tilts.
    decorator.spawnParticlePosition = BuildJar(root, shaker);
    decorator.sprinkles = PiecesOf(shaker);
    decorator.sprinklesCountForShake = shaker.count;
    // This path is registered at the end of `RegisterShakers`.
    decorator.sprinklesParticlePrefab = "Toppings/ShakePuff";
    decorator.particlesColor = shaker.look.body.Lighter(0.6f);
    decorator.shakeCurve = Ease::InQuad;
    decorator._forceSpawnBoost = 0.7f;
}

void BuildSpice(Node& root, const Shaker& shaker) {
    root.layer = Flavoring::SpiceLayer;
    // The mouth is still added as a child, but nothing here needs the node that is returned.
    BuildJar(root, shaker);
    auto& spice = root.Add<SpawnSprinkles>();
    spice.sprinkles = PiecesOf(shaker);
    spice.sprinklesForShake = shaker.count;
    spice.sprinkleRadius = 0.85f;
    spice._sprinklesColor = shaker.look.body.Lighter(0.3f);
}

}  // namespace

void RegisterShakers() {
    // The loop variable must stay a reference: the lambdas capture what it refers to, which is
    // then the static row. A copy would be gone by the time a template is built.
    for (const Shaker& shaker : Decorators) {
        RegisterPieces(shaker);
        const std::string name = shaker.name;
        Resources::RegisterTemplate("Toppings/Models/" + name, [&shaker](Node& root) { ShowJar(root, shaker); });
        Resources::RegisterTemplate("Toppings/Shakers/" + name,
                                    [&shaker](Node& root) { BuildDecorator(root, shaker); });
    }
    for (const Shaker& shaker : Spices) {
        RegisterPieces(shaker);
        Resources::RegisterTemplate(std::string("Toppings/Spices/") + shaker.name,
                                    [&shaker](Node& root) { BuildSpice(root, shaker); });
    }
    Resources::RegisterTemplate("Toppings/Models/M_Spice", [](Node& root) { ShowJar(root, Spices[0]); });
    // In world space, dust that has left the mouth stays where it is while the shaker moves on.
    Resources::RegisterTemplate("Toppings/ShakePuff",
                                [](Node& root) { Effects::DustPuff(root, 0.9f).space = ParticleSpace::World; });
}
