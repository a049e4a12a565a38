// Things that happen on the plate: dancing olives, a chocolate fountain, a stack of pizzas and soap bubbles.

#include "content/customers/people/Figure.h"
#include "content/customers/reactions/Gag.h"
#include "content/customers/reactions/ReactionContent.h"
#include "content/kit/Foods.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/customers/reactions/props/Costume.h"
#include "game/customers/reactions/scenes/BubblesReaction.h"
#include "game/customers/reactions/scenes/PizzaReaction.h"

using namespace Gags;
using namespace Palette;
using namespace Shapes;

namespace {

Shape OliveDancer(Color skin) {
    // The limbs are modelled on the +x side alone; Mirrored() on the finished part adds the other
    // arm, leg and foot. They are painted Ink here, before the foot joins them, so the foot can
    // keep its own Red.
    const Shape limbs = (Capsule({0.5, 0.2, 0}, {0.4, 1.4, 0}, 0.16f, 5) +
                         Tube({{1, 2.4, 0}, {1.8, 2.7, 0}, {2.2, 3.6, 0}}, 0.15f, 5, 2))
                            .Paint(Ink);
    return Ellipsoid({1.2, 1.55, 1.2}, 10).Move(0, 2.6f, 0).Paint(skin, Gloss::Liquid) +
           Sphere(0.5f, 7).Move(0, 4, 0).Paint(Red, Gloss::Liquid) +
           (limbs + Ellipsoid({0.35, 0.25, 0.55}, 6).Move(0.55f, 0.2f, 0.2f).Paint(Red)).Mirrored() +
           Eyes(0.4f, 0.8f).Move(0, 3, 1) + Smile(0.8f).Move(0, 2.15f, 1.15f);
}

Shape Column() {
    const Shape flutes = Capsule({1.3, 1, 0}, {1.1, 15, 0}, 0.5f, 5).Ring(9) + Cylinder(1.2f, 15, 0, 9).Move(0, 8, 0);
    const Shape scroll = Cylinder(0.9f, 3.4f, 0.2f, 10).Turn(90, 0, 0).Move(2, 15.2f, 0).Mirrored();
    const Shape sprig =
        Extrude(Leaf(2.6f, 1), 0.15f).Turn(0, 0, 50).Mirrored().Row(4, {0, 1.3, 0}).Move(0, 18.5f, 0).Paint(Cucumber);
    // The two boxes are centred on y = 8.3 and lie 15.6 apart, so the base sits at 0.5 and the
    // capital at 16.1, at the ends of the flutes. The sprig is added after Paint(), or Porcelain
    // would cover its green.
    return (flutes + Box({4.4, 1, 4}, 0.3f).Row(2, {0, 15.6, 0}).Move(0, 8.3f, 0) + scroll).Paint(Porcelain).Occlude() +
           sprig;
}

void BuildOlives(Node& root) {
    constexpr int Dancers = 6;
    Gag gag(root);
    Node& ring = Play(gag.OnDish().AddChild("Ring"), Scene().Turn("", Spin({0, 50, 0})));
    for (int i = 0; i < Dancers; ++i) {
        const Color skin = i % 2 ? Color::Hex(0x94A832) : Color::Hex(0x5B3A5E);
        const Vec2 place = Vec2::Polar(360.f * i / Dancers, 5.6f);
        // Each olive turns at -50 degrees a second against the ring's +50, so it keeps facing the
        // camera while it circles. A phase of 0.5 * i puts neighbours half a bounce apart: one is
        // at its highest as the next one lands.
        Play(AddModel(ring, "Olive", [skin] { return OliveDancer(skin); }, {place.x, 0.4, place.y}),
             Appear(0.1f * i).Turn("", Spin({0, -50, 0})).Move("", Hop(1.3f, 0.4f, 0.5f * i)));
    }
    for (const float side : {-1.f, 1.f}) Play(AddModel(gag.stage, "Column", Column, {10 * side, 0, -6}), Appear(0.3f));
}

Shape ChocolateFountain() {
    constexpr Color Molten = Color::Hex(0x8A4B2A);
    const auto tier = [=](float radius, float y, float fall) {
        const Shape bowl =
            Lathe(Smooth({{0.35, -3}, {0.4, -1.3}, {radius * 0.8, -0.8}, {radius, 0}}), 14).Paint(Gold, Gloss::Metal);
        const Shape streams =
            Tube({{radius - 0.3, 0.1, 0}, {radius + 0.2, -0.3, 0}, {radius + 0.3, -fall, 0}}, {0.3f, 0.18f}, 5, 2)
                .Ring(6);
        return (bowl + (Ellipsoid({radius, 0.3, radius}, 10) + streams).Paint(Molten, Gloss::Liquid)).Move(0, y, 0);
    };
    // A tier's fall is its height above the tier below, so its streams end at that pool: 5.6 - 3 =
    // 2.6 and 8.3 - 2.7 = 5.6. Change y and fall together, or the chocolate stops in mid-air or
    // runs through the bowl.
    return tier(3.9f, 2.6f, 0.7f) + tier(2.5f, 5.6f, 3) + tier(1.3f, 8.3f, 2.7f);
}

Shape DippedStrawberry() {
    const Shape berry =
        Lathe(Smooth({{0, 0}, {0.9, 0.7}, {1.5, 2.2}, {1.1, 3}, {0, 3.1}}), 12).Paint(Red, Gloss::Liquid);
    return berry.PaintIn(Below(1.3f), Chocolate) + Slab(Star(6, 1.4f, 0.5f), 0.25f).Move(0, 3.15f, 0).Paint(Green) +
           Eyes(0.36f, 0.8f).Move(0, 2.3f, 1.3f) + Smile(0.6f).Move(0, 1.65f, 1.3f);
}

void BuildChocolate(Node& root) {
    Gag gag(root);
    Node& onDish = gag.OnDish();
    Node& fountain =
        Play(AddModel(onDish, "Fountain", ChocolateFountain, {0, 0.6, 1}), Appear().Turn("", Spin({0, 70, 0})));
    // The spurt sits just above the top bowl's rim at 8.3. It waits 0.5 seconds because Appear()
    // needs 0.4 to bring the fountain to full size.
    Later(0.5f, Effects::Repeat(Effects::Splash(fountain.AddChild("Spurt", {0, 9, 0}), 4, Chocolate), 0.5f));
    for (const float side : {-1.f, 1.f}) {
        // The phases are 0.25 and -0.25, half a bounce apart, so the two strawberries hop in turn.
        // `side` is a float; with an int, side / 4 would be 0 for both.
        Play(AddModel(gag.stage, "Strawberry", DippedStrawberry, {7.6 * side, 0, 0}).SetLocalScale(1.3f),
             Appear(0.7f).Move("", Hop(3.5f, 0.6f, side / 4)).Turn("", Oscillate(Vec3{0, 0, 14}, 1.2f, side / 4)));
    }
}

/// Lying flat at y = 0.
Shape Toppings(const std::vector<Vec2>& spots) {
    Shape toppings;
    for (const Vec2 spot : spots) {
        // The slice lies at the spot, with spot.y used as z. Its leaf takes both angle and offset
        // from spot.x, which varies the leaves without random numbers: spot {2.4, 0} gives a turn
        // of 168 degrees at x = 2.04, z = -0.9.
        toppings +=
            Cylinder(0.8f, 0.25f, 0.08f, 9).Move(spot.x, 0, spot.y).Paint(Tuna, Gloss::Fish) +
            Slab(Leaf(1, 0.6f), 0.2f).Turn(0, spot.x * 70, 0).Move(spot.x * 0.6f + 0.6f, 0, spot.y - 0.9f).Paint(Green);
    }
    return toppings;
}

Shape Pizza() {
    std::vector<Vec2> spots{{0, 0}};
    for (int i = 0; i < 6; ++i) spots.push_back(Vec2::Polar(i * 60.f, 2.4f));
    return Cylinder(4, 0.6f).Paint(Egg, Gloss::Fish) + Torus(4, 0.5f, 18, 6).Paint(Grain).Mottle(Counter, 1.5f) +
           Toppings(spots).Move(0, 0.35f, 0);
}

// Puts the pizzas under the root, which stands at the customer here, and not under the stage,
// whose origin is at the dish. The flour is on the stage, so it can use Gag::Head.
void BuildPizza(Node& root) {
    constexpr int Pizzas = 4;
    constexpr float FoodTop = 2.2f;
    const Gag gag(root, Gag::Spot::Customer);
    Later(0.25f, Effects::Poof(gag.stage.AddChild("Flour", Gag::Head + Vec3{0, -2, 5}), 10, Cream));

    auto& reaction = *(gag.effect._pizzaReaction = root.Add<PizzaReaction>());
    Node& stack = *(reaction._pizzaContainer = root.AddChild("Stack"));
    // The box is 1 high and centred half a unit below FoodTop, so its upper face is exactly at
    // 2.2, where the lowest pizza comes to rest.
    stack.AddChild("Base").Add<Collider>().SetBox({10, 1, 10}, {0, FoodTop - 0.5, 0});
    for (int i = 0; i < Pizzas; ++i) {
        // Pizzas start at heights 16, 22, 28 and 34, far enough apart that their 0.9 high
        // colliders do not touch. The small cosine and sine offsets keep the stack from being
        // perfectly straight. They are left inactive and handed to the reaction from the lowest
        // up.
        Node& pizza =
            Hidden(AddModel(stack, "Pizza", Pizza, {0.3 * std::cos(i * 2.4), 16.0 + i * 6, 0.5 * std::sin(i * 2.4)}));
        pizza.Add<Collider>().SetCylinder(4.4f, 0.9f);
        // With x and z frozen, a pizza falls straight down and keeps its offset. It cannot tip
        // over either, but may still spin about the vertical axis.
        pizza.Add<Rigidbody>()
            .SetVelocity({0, -15, 0})
            .FreezePosition({.x = true, .z = true})
            .FreezeRotation({.x = true, .z = true});
        reaction._pizzas.emplace_back(pizza);
    }
}

// A slice worn on the chest, tip down at y = 3 and crust at 17. Toppings() lays its pieces flat,
// so they are turned upright by 90 degrees, which makes a spot's -z its height: {-3, -14.6} ends
// up at x = -3, y = 14.6. The last 0.45 brings them to the front of the 0.8 thick slice.
Shape PizzaTabard() {
    const Shape slice = Extrude(RoundedLoop({{0, 3}, {6.4, 17}, {-6.4, 17}}, 1), 0.8f, 0.3f).Paint(Egg, Gloss::Fish) +
                        Tube({{-6.2, 17.2, 0}, {0, 16.9, 0.4}, {6.2, 17.2, 0}}, 1).Paint(Grain) +
                        Toppings({{-3, -14.6}, {0.2, -14.2}, {3.2, -14.8}, {-1.4, -11.6}, {1.6, -11}, {0, -8}})
                            .Turn(90, 0, 0)
                            .Move(0, 0, 0.45f);
    return slice.Move(0, 0, 4.1f).Bone(Skeleton::Spine);
}

void BuildPizzaCostume(Node& root) {
    Figure(root, {}).Body().mesh = SharedMesh(PizzaTabard);
    // Refine() comes before Bend(), because a flat face can only curve where it has vertices to
    // move.
    const auto hat = [] { return Pizza().Scale(1.55f).Refine(1.6f).Bend(16).Turn(24, 0, 6).Move(0, 0.9f, 0); };
    root.Add<PizzaCostume>()._hat = AddModel(root, "Hat", hat);
}

Shape RubberDuck() {
    Clay duck = Clay()
                    .Paint(Gold, Gloss::Ceramic)
                    .Blend(0.5f)
                    .Egg({0, 1.5, 0}, {2, 1.5, 2.4})
                    .Ball({0, 3.7, 1}, 1.4f)
                    .Limb({0, 1.8, -1.5}, {0, 3, -2.8}, 1, 0.3f);
    // The bill and eyes join after the clay is meshed, so they are not blended into the head and
    // keep their own colours.
    return duck.Mesh(500) + Ellipsoid({0.8, 0.3, 0.8}, 8).Move(0, 3.4f, 2.4f).Paint(Orange) +
           BeadEyes(0.22f, 1.3f).Move(0, 4.1f, 2.1f);
}

Node& AddSoapBubble(Node& stage, float radius, Vec3 place) {
    Node& bubble = Hidden(stage.AddChild("Bubble", place));
    const TexturePtr film = ParticleSprites::TextureOf(ParticleSprite::Bubble);
    // The film is a flat picture that turns to the camera. At 2.2 radii across it reaches slightly
    // past the sphere of the sheen: 16.5 against 15 for a radius of 7.5.
    SpriteRenderer::AddTo(bubble, film, Vec2::One * radius * 2.2f).faceCamera = true;
    SetModel(
        bubble.AddChild("Sheen"), [radius] { return Sphere(radius).Paint(Sky.WithAlpha(0.2f)); }, Materials::Veil());
    return bubble;
}

void BuildBubbles(Node& root) {
    const Gag gag(root);
    auto& reaction = *(gag.effect._bubblesReaction = root.Add<BubblesReaction>());
    constexpr std::array<Vec3, 3> Places{{{7, 12, -5}, {-7, 12, -5}, {0, 3, 0}}};
    for (size_t i = 0; i < Places.size(); ++i) {
        // The last place is the bubble around the dish, so it is larger and gets no passenger.
        // Keep it last: the other bubbles also start from Places.back().
        const bool holdsDish = i == Places.size() - 1;
        const float radius = holdsDish ? 7.5f : 3.6f;
        Node& bubble = AddSoapBubble(gag.stage, radius, Places[i]);
        if (!holdsDish) AddModel(bubble, "Passenger", i == 0 ? Foods::SalmonNigiri : Foods::TunaMaki, {0, -1, 0});
        // A bubble starts at the dish's bubble and drifts to its own place in two seconds. The
        // first one begins at an offset of {-7, -9, 5} and ends at zero; for the last the offset
        // is zero throughout.
        reaction._bubbles[i] = Play(
            bubble,
            Appear().Move("", {{0, Places.back() - Places[i]}, {2, {}}}).Squash("", Oscillate(0.06f, 0.9f, 0, 1.f)));
        // The pop is a sibling of its bubble, under the same index, so hiding the bubble does not
        // hide it. Its node is made inactive first, so that the splash does not go off with the
        // opening of the scene.
        reaction._fx[i] = Hidden(gag.stage.AddChild("Pop", Places[i]));
        Effects::Splash(*reaction._fx[i], radius * 1.6f);
    }
    Node& suds = Play(AddModel(gag.stage, "Suds", [] { return Cloud(3.6f).Scale(1, 0.6f, 1); }, {8, 0.4, 2}), Appear());
    Play(AddModel(suds, "Duck", RubberDuck, {0, 0.6, 0}).SetLocalEuler({0, -35, 0}),
         Scene().Turn("", Oscillate(Vec3{8, 0, 0}, 1.2f)));
    Effects::Bubbles(gag.stage.AddChild("Foam", {0, 2, 0}), 7);
}

}  // namespace

// The builders are local to this file, so these names are the only way to reach them from outside.
// They must match the names used by whoever asks for a template.
void RegisterDishGags() {
    Resources::RegisterTemplate("DishEffects/Olives", BuildOlives);
    Resources::RegisterTemplate("DishEffects/Chocolate", BuildChocolate);
    Resources::RegisterTemplate("DishEffects/Pizza", BuildPizza);
    Resources::RegisterTemplate("DishEffects/Bubbles", BuildBubbles);
    Resources::RegisterTemplate("Reactions/PizzaCostume", BuildPizzaCostume);
}
