/*
 * Models the foods that can be grated and registers what belongs to each. A row of AllFoods pairs
 * a model with its colours, and Register() makes six templates from it: the food on the grater,
 * the plain item, and two variants each of shreds and flakes. FoodTemplate() refers to the loose
 * pieces by path, so PiecePath() is used both there and at registration. The templates keep
 * references to the rows, which works because the table is static.
 */
#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "content/kitchen/FoodTray.h"
#include "content/kitchen/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/kitchen/grating/RubbingFood.h"
#include "game/toppings/shakers/Sprinkles.h"

using namespace Kitchen;
using namespace Shapes;

namespace {

using PieceType = Rubbing::Food::PieceType;

/// Every food stands on y = 0, which is the end that is grated, and is about this tall.
constexpr float FoodHeight = 2.1f;
// Used for registering the pieces as well as for listing them, so a food can't list a variant that
// has no template.
constexpr int PieceVariants = 2;
constexpr const char* Dust = "Kitchen/Effects/GratingDust";
constexpr Color LeafGreen = Color::Hex(0x3F9E3C);

// The tilt comes before the ring, so the leaves lean outwards all round instead of all in one
// direction.
Shape Leaves(int count, float length, float height) {
    return Extrude(Leaf(length, length * 0.42f), 0.05f)
        .Turn(24, 0, 0)
        .Ring(count)
        .Move(0, height, 0)
        .Paint(LeafGreen, 0.4f);
}

Shape Cheese() {
    const Outline wedge = RoundedLoop({{-0.25, 0}, {0.25, 0}, {0.85, FoodHeight}, {-0.85, FoodHeight}}, 0.12f);
    const Shape body =
        Extrude(wedge, 1, 0.08f).Paint(Color::Hex(0xFFCF45), 0.35f).PaintIn(Above(FoodHeight - 0.2f), Palette::Orange);
    Shape holes;
    // x and y give the place of a hole, z its radius.
    for (const Vec3 hole :
         {Vec3{0.02, 0.5, 0.13}, Vec3{-0.2, 1.1, 0.2}, Vec3{0.3, 1.5, 0.17}, Vec3{-0.35, 1.62, 0.1}}) {
        // The holes are coloured discs, not cuts. At 1.02 they are slightly thicker than the
        // cheese and show 0.01 proud of both faces.
        holes += Extrude(Circle(hole.z, 10), 1.02f).Move(hole.x, hole.y, 0);
    }
    return body + holes.Paint(Color::Hex(0xE39B1E));
}

Shape Carrot() {
    const Shape root =
        Lathe(Smooth({{0, 0}, {0.22, 0.15}, {0.45, 1.1}, {0.55, 1.8}, {0.35, 2.05}, {0, FoodHeight}}), 14);
    return root.Paint(Color::Hex(0xFF8420), 0.4f).Stripes(Vec3::Up, 0.42f, 0.04f, Color::Hex(0xDD620E), 0.3f) +
           Leaves(4, 0.75f, 2);
}

Shape WasabiRoot() {
    const Shape root =
        Lathe(Smooth({{0, 0}, {0.36, 0.15}, {0.5, 1}, {0.46, 1.8}, {0, FoodHeight}}), 12).Paint(Color::Hex(0x9CC75A));
    const Shape knobs = root.Scatter(Ellipsoid({0.12, 0.07, 0.09}, 5).Paint(Color::Hex(0x5F8F35)), 34);
    return root + knobs + Capsule({0, 1.9, 0.1}, {0, 2.5, 0.3}, 0.08f, 6).Ring(5).Paint(LeafGreen);
}

Shape ChocolateBar() {
    const Shape bar = Box({1.4, FoodHeight, 0.36}, 0.06f, 1) +
                      Box({0.56, 0.5, 0.56}, 0.1f, 1).Row(2, {0.66, 0, 0}).Row(2, {0, 0.6, 0}).Move(0, -0.42f, 0);
    // Painted before it is moved, so -0.28 counts from the wrapper's own middle. The foil edge is
    // the strip from -0.475 to -0.28, next to the bare chocolate.
    const Shape wrapper = Box({1.5, 0.95, 0.6}, 0.08f)
                              .Paint(Palette::LanternRed, Gloss::Plastic)
                              .PaintIn(Below(-0.28f), Palette::Gold, Gloss::Metal);
    // The bar reaches from -1.05 upwards here, so it has to be raised for the grated end to stand
    // on y = 0.
    return (bar.Paint(Palette::Chocolate, Gloss::Plastic) + wrapper.Move(0, 0.65f, 0)).OnFloor();
}

Shape Lemon() {
    const Outline profile =
        Smooth({{0, 0}, {0.2, 0.14}, {0.62, 0.5}, {0.76, 1.05}, {0.6, 1.62}, {0.2, 1.95}, {0, FoodHeight}});
    return Lathe(profile, 16).Paint(Color::Hex(0xFFE03A), 0.6f) + Leaves(1, 0.9f, 1.95f);
}

Shape Truffle() {
    // Set on the floor after it is made lumpy, since the lumps shift its lowest point.
    const Shape lump =
        Ellipsoid({0.85, FoodHeight / 2, 0.8}, 14).Lumpy(0.12f, 0.7f).OnFloor().Paint(Color::Hex(0x4A3028), 0.3f);
    return lump + lump.Scatter(Lathe({{0.15, -0.03}, {0, 0.09}}, 5).Paint(Color::Hex(0x6B4A3A), 0.4f), 80);
}

Shape Beetroot() {
    const Outline profile = Smooth({{0, 0}, {0.12, 0.3}, {0.62, 0.75}, {0.82, 1.3}, {0.55, 1.85}, {0, 2}});
    return Lathe(profile, 16).Paint(Color::Hex(0xB0215C), 0.5f) + Leaves(4, 0.85f, 1.9f);
}

// One row per food. The rind colours the outside of the loose pieces, the flesh their inside and
// the dust.
struct GratingFood {
    const char* name;
    Shape (*model)();
    Color flesh, rind;
};

constexpr GratingFood AllFoods[] = {
    {"Cheese", Cheese, Color::Hex(0xFFDB63), Color::Hex(0xFFC23A)},
    {"Carrot", Carrot, Color::Hex(0xFF9A3C), Color::Hex(0xF5761A)},
    {"Wasabi", WasabiRoot, Color::Hex(0xB5DE62), Color::Hex(0x6FA83A)},
    {"Chocolate", ChocolateBar, Color::Hex(0x7C4628), Color::Hex(0x5A2F1A)},
    {"Lemon", Lemon, Color::Hex(0xFFF3A0), Color::Hex(0xFFD91F)},
    {"Truffle", Truffle, Color::Hex(0xB08E6E), Color::Hex(0x4A3028)},
    {"Beetroot", Beetroot, Color::Hex(0xE0468A), Color::Hex(0x951A4E)},
};

/// A pinch of curled shreds.
Shape Shreds(const GratingFood& food, int variant) {
    // A fixed seed per variant gives the same pinch each time it is built. Adding a draw or
    // changing the order of the draws changes the look of the shreds after it.
    Rng dice(7 + variant);
    Shape pinch;
    for (int i = 0; i < 3; ++i) {
        const Vec2 place = dice.InCircle() * 0.4f;
        const Shape shred = Tube({{-0.5, 0, 0}, {0, 0.14, dice.Range(-0.2f, 0.2f)}, {0.5, 0, 0}}, 0.085f, 4, 2);
        // One of the three shreds is rind, the others are flesh.
        pinch +=
            shred.Turn(0, dice.Range(0, 180), 0).Move(place.x, 0, place.y).Paint(i == 0 ? food.rind : food.flesh, 0.4f);
    }
    return pinch;
}

Shape Flake(const GratingFood& food, int variant) {
    const Outline outline = Oval(0.62f, variant == 0 ? 0.5f : 0.38f, 10);
    // The flesh is smaller but thicker, 0.09 against 0.06, so it stands out 0.015 on both faces
    // and leaves the rind showing as a rim.
    return Slab(outline, 0.06f).Paint(food.rind, 0.4f) +
           Slab(outline, 0.09f).Scale(0.8f, 1, 0.8f).Paint(food.flesh, 0.4f);
}

std::string PiecePath(const GratingFood& food, PieceType type, int variant) {
    // The second shredded cheese, for example, is Kitchen/Gratings/CheeseShreds1.
    return fmt::format("Kitchen/Gratings/{}{}{}", food.name, type == PieceType::Part ? "Shreds" : "Flake", variant);
}

void PieceTemplate(Node& root, const GratingFood& food, PieceType type, int variant) {
    const auto model = [&food, type, variant] {
        return type == PieceType::Part ? Shreds(food, variant) : Flake(food, variant);
    };
    SetModel(root, model).castShadows = false;
    // One size serves shreds and flakes alike.
    root.Add<Collider>().SetBox({0.7, 0.2, 0.7});
    root.Add<Rigidbody>().SetDrag(0.4f, 1);
    root.Add<Sprinkles>();
}

Rubbing::Food::Piece PiecesOf(const GratingFood& food, PieceType type) {
    Rubbing::Food::Piece pieces{.prefabs = {}, .type = type};
    for (int variant = 0; variant < PieceVariants; ++variant)
        pieces.prefabs.emplace_back(PiecePath(food, type, variant));
    return pieces;
}

void FoodTemplate(Node& root, const GratingFood& food) {
    MaterialPtr material = Material::Custom("clip_plane", Color::White, 1);
    // Once part of a closed shape is clipped away, its back faces come into view, so they have to
    // be drawn too.
    material->doubleSided = true;
    auto& grated = root.Add<Rubbing::Food>();
    // It is fed along +y, so it hangs head down from the blade.
    grated.model = AddModel(root, "Model", [&food] { return food.model().Turn(0, 0, 180); }, {}, material);
    // Turned so that its +z points along +y, the way the food is fed. The half turn above is built
    // into the mesh and leaves the node's axes alone, so it doesn't affect this child.
    grated.cutPlane = grated.model->AddChild("Blade", {}, {-90, 0, 0});
    // 2.1 * 0.85 = 1.785, which leaves the last 0.315 or so at the head uncut.
    grated.cutLength = FoodHeight * 0.85f;
    grated.cutSpeedMultiplier = 0.56f;
    grated.distanceToGeneratePieces = 0.3f;
    grated.force = 2;
    // Both kinds are listed, so the food suits the fine grater as well as the slicer.
    grated.foodPieces = {PiecesOf(food, PieceType::Part), PiecesOf(food, PieceType::Slice)};
    grated.particles = Dust;
    grated.particlesColor = food.flesh;
    // The model hangs head down, so 168 degrees more make 348: it stands nearly upright, leaning
    // by 12.
    grated.rotationOnBox = {0, 15, 168};
    grated.foodBoxOffset = Vec3::Left * 0.2f;
    AddPickCollider(root);
}

void Register(const GratingFood& food) {
    // The reference has to be to a row of AllFoods, because the template may run long after this
    // call. A copy on the stack would be gone by then.
    Resources::RegisterTemplate(fmt::format("Kitchen/GratingFoods/DF_{}", food.name),
                                [&food](Node& root) { FoodTemplate(root, food); });
    Resources::RegisterTemplate(fmt::format("Kitchen/Items/DF_{}", food.name),
                                [&food](Node& root) { SetModel(root, food.model); });
    for (const PieceType type : {PieceType::Part, PieceType::Slice}) {
        for (int variant = 0; variant < PieceVariants; ++variant) {
            Resources::RegisterTemplate(PiecePath(food, type, variant), [&food, type, variant](Node& root) {
                PieceTemplate(root, food, type, variant);
            });
        }
    }
}

}  // namespace

void Kitchen::RegisterGratingFoods() {
    Resources::RegisterTemplate(Dust, [](Node& root) { Effects::Crumbs(root, 1.2f, Color::White, 5); });
    // Taken by reference on purpose, as Register() stores the address of the row.
    for (const GratingFood& food : AllFoods) Register(food);
}
