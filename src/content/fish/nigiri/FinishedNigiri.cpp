/*
 * Makes the served nigiri: one template for each pair of rice type and helping, holding a set of
 * four pieces with different toppings. The helping's plumpness sizes the rice, the height and
 * drape of the topping, and the collider, so these stay in step. PathOf names the templates both
 * when they are registered and when a band asks for them. A band lists one path per rice type for
 * a single helping.
 */
#include "content/fish/nigiri/FinishedNigiri.h"

#include "content/fish/nigiri/RiceShapes.h"
#include "content/kit/Foods.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/core/data/EnumNames.h"
#include "game/fish/nigiri/NigiriFinalPart.h"

using namespace Shapes;

namespace {

// The values index Places and the table of slices in Draped, so the three must keep one order.
enum class Topping { Tuna, Omelette, Salmon, Prawn };

constexpr Vec3 FullPillow{2.15, 1.6, 3.7};
/// The pillow's size for each helping, as a share of the full one.
constexpr std::array Plumpness{0.f, 0.36f, 0.5f, 0.66f, 0.84f, 1.f};
/// Where each topping lies: in two rows, with their sides to the player so that the rice shows.
constexpr std::array<Vec3, 4> Places{{{-2.2, 0, -2}, {-1.9, 0, 2.3}, {1.1, 0, -2.35}, {1.4, 0, 2.1}}};

// The helping is used as an index unchecked, so its values must run from 0 in the order of the
// table's six entries.
float PlumpnessOf(Helping helping) {
    return Plumpness[size_t(helping)];
}

std::string PathOf(RiceType type, Helping helping) {
    return fmt::format("Fish/Served/{}/{}", EnumName(type), EnumName(helping));
}

/// Butterflied, with its tail on; along x, as the kit's slices are.
Shape PrawnSlice() {
    constexpr Color Coral = Color::Hex(0xFF6F43);
    // The slice tapers towards the tail at +x: the factor is 1.12 at x = -2 and 0.72 at x = 2.
    const auto narrowing = [](Vec3 p) { return p.WithZ(p.z * (0.92f - p.x * 0.1f)); };
    const Shape half =
        Box({4, 0.5, 1.12}, 0.24f).Paint(Color::Hex(0xFFE9DA), Gloss::Fish).Stripes(Vec3::Right, 0.7f, 0.42f, Coral);
    const Shape fan = Ellipsoid({0.65, 0.1, 0.3}, 8).Move(0.5f, 0, 0).Paint(Palette::LanternRed, Gloss::Fish);
    const Shape tail = (fan.Turn(0, 24, 0) + fan.Turn(0, -24, 0)).Turn(0, 0, 32).Move(1.7f, 0.05f, 0);
    return (half.Row(2, {0, 0, 0.96}).Warp(narrowing) + tail).Move(-0.2f, 0.25f, 0);
}

Shape OmeletteSlice() {
    const Shape omelette = Box({4.2, 0.65, 2}, 0.2f).Slice(Vec3::Right, 0.7f).Paint(Palette::Egg, 0.4f);
    // The belt is 0.15 taller and 0.14 wider than the omelette, so that it shows around it instead
    // of vanishing inside.
    const Shape belt = Box({0.9, 0.8, 2.14}, 0.2f).Paint(Palette::Nori, 0.35f);
    return (omelette.Mottle(Color::Hex(0xF7B733), 0.9f) + belt).Slice(Vec3::Forward, 0.7f).OnFloor();
}

Shape Roe() {
    const Shape pearl = Sphere(0.17f, 6).Paint(Palette::Roe, Gloss::Liquid);
    const Shape chive = Capsule({-0.55, 0, 0}, {0.55, 0, 0}, 0.05f, 4).Paint(Palette::Cucumber);
    return pearl.Move(0.2f, 0, 0).Ring(4) + pearl.Move(0, 0.2f, 0) + chive.Turn(0, 50, 0) + chive.Turn(0, 85, 0);
}

/// Along z, draped over as much rice as there is.
Shape Draped(Topping topping, Helping helping) {
    constexpr std::array Slices{Foods::TunaSlice, OmeletteSlice, Foods::SalmonSlice, PrawnSlice};
    const float plumpness = PlumpnessOf(helping);
    Shape slice = Slices[size_t(topping)]();
    if (helping == Helping::Biggest && topping == Topping::Salmon) slice += Roe().Move(0, 0.58f, 0);
    // Without rice the slice stays flat. Otherwise its long edges sag, by 0.1 at z = 1, before it
    // is bent along its length.
    if (plumpness > 0)
        slice = slice.Warp([](Vec3 p) { return p.WithY(p.y - p.z * p.z * 0.1f); }).Bend(3.4f + plumpness);
    // The lift is 98% of the rice's height, 1.568 of 1.6 for a full helping, so that the slice
    // presses in a little and leaves no gap. The turn comes last, since warp and bend expect the
    // slice along x.
    return slice.Move(0, FullPillow.y * plumpness * 0.98f, 0).Turn(0, 90, 0);
}

Shape Pillow(RiceType type, Helping helping) {
    const float plumpness = PlumpnessOf(helping);
    // A small helping keeps more of its width, so that it still shows from under the fish.
    const Vec3 size = FullPillow * Vec3{0.5 + plumpness / 2, plumpness, plumpness};
    // True for normals whose y is between about -0.82 and 0.62, so for the sides but not for the
    // top, which the slice covers, or the underside.
    const auto shows = [](Vec3, Vec3 normal) { return std::abs(normal.y + 0.1f) < 0.72f; };
    // Made crosswise, so that stripes show from the side.
    const Shape crosswise = Box(size, size.MinComponent() * 0.46f).OnFloor().Turn(0, 90, 0);
    return MadeOfRice(crosswise, type, int(50 * plumpness), 1, shows).Turn(0, -90, 0);
}

/// What toppings land on.
Shape Hull(Helping helping) {
    // The 0.5 allows for the slice on top of the rice: the hull is 0.5 high when empty and 2.1
    // when full. Its shoulders drop by up to 0.75, and without rice it becomes a plain low block.
    // The outline has to stay convex, since it goes to a convex collider.
    const float plumpness = PlumpnessOf(helping), top = FullPillow.y * plumpness + 0.5f;
    const Outline side{{-2.2, 0},  {2.2, 0},    {2.3, top - plumpness * 0.75},
                       {0.9, top}, {-0.9, top}, {-2.3, top - plumpness * 0.75}};
    return Extrude(side, 2).Turn(0, 90, 0);
}

// The squash starts and ends at 1, so it joins the resting pose on both sides. It looks for a node
// named "Body", which AddPiece must provide.
AnimatorController Landing() {
    AnimatorController controller;
    controller.Add(AnimationClip("Rest"));
    controller.AddTriggered("drop",
                            AnimationClip("Land", 0.4f).Squash("Body", {{0, 1}, {0.07, 0.68}, {0.2, 1.12}, {0.36, 1}}));
    return controller;
}

void AddPiece(Node& set, Topping topping, RiceType type, Helping helping) {
    Node& piece = set.AddChild("Nigiri", Places[size_t(topping)], {0, 196, 0}).SetLocalScale(0.9f);
    Node& body = AddModel(piece, "Body", [topping, helping] { return Draped(topping, helping); });
    // An empty helping has a plumpness of 0, which would make a pillow without height or length.
    // The rice hangs from the body so that both are squashed together, while the collider on the
    // piece keeps its shape.
    if (helping != Helping::Empty) AddModel(body, "Rice", [type, helping] { return Pillow(type, helping); });
    piece.Add<Collider>().SetConvex(SharedMesh([helping] { return Hull(helping); }));
    Animator::AddTo(piece, Landing());
    piece.Add<NigiriFinalPart>();
}

}  // namespace

NigiriSurvingPhase::Band FinishedNigiriBand(Helping helping) {
    NigiriSurvingPhase::Band band;
    // The place in the band is the rice type's value, so the two must be counted alike.
    for (size_t type = 0; type < band.size(); ++type) band[type] = PathOf(RiceType(type), helping);
    return band;
}

void RegisterFinishedNigiri() {
    for (int type = 0; type < ExtruderShapeData::ShapeTypeCount; ++type) {
        for (size_t helping = 0; helping < Plumpness.size(); ++helping) {
            // Type and helping are copied into the builder, which may run long after these loops
            // have ended. The set is built from that pair alone, so equal paths give equal sets.
            Resources::RegisterTemplate(PathOf(RiceType(type), Helping(helping)), [=](Node& root) {
                for (const Topping topping : {Topping::Tuna, Topping::Omelette, Topping::Salmon, Topping::Prawn}) {
                    AddPiece(root, topping, RiceType(type), Helping(helping));
                }
            });
        }
    }
}
