/*
 * Supplies what a serving needs: the cameras' views of the plate, the default plate with its
 * colliders, and the soy, wasabi and ginger dishes that are dropped on it. Dishes are registered
 * as templates and found again by name, so the paths in AddSouceSurving must match those made by
 * RegisterDish. The plate's radius and top height tie models, colliders and places together.
 */
#include "content/toppings/Serving.h"

#include "content/kit/Effects.h"
#include "content/kit/Foods.h"
#include "content/kit/Models.h"
#include "content/kit/Tableware.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "game/toppings/dishes/ColliderTor.h"
#include "game/toppings/dishes/Souce.h"
#include "game/toppings/dishes/SouceSurving.h"
#include "game/toppings/plates/PlatedView.h"

using namespace Shapes;

namespace {

constexpr float FenceThickness = 1.1f;

Shape Saucer(Color glaze) {
    const Outline profile{{0, 0}, {0.55, 0}, {0.85, 0.22}, {1, 0.6}, {0.9, 0.62}, {0.72, 0.3}, {0, 0.2}};
    return Lathe(profile, 18).Paint(glaze, Gloss::Ceramic);
}

Shape SoyDish() {
    // At this height the saucer's inner wall is about 0.82 from the middle. A radius of 0.84 sinks
    // the edge of the soy into the glaze, so no gap shows.
    const Shape soy = Flat(Circle(0.84f, 18)).Move(0, 0.48f, 0).Paint(Palette::Soy, Gloss::Liquid);
    const Shape seed = Ellipsoid({0.1, 0.03, 0.055}, 5).Move(0.3f, 0.49f, 0.1f).Paint(Palette::Cream);
    return Saucer(Palette::Porcelain) + soy + seed.Ring(3);
}

Shape WasabiDish() {
    return (Saucer(Palette::LanternRed) + Foods::Wasabi().Reduce(220).Scale(0.8f).Move(0, 0.25f, 0)).Occlude();
}

Shape GingerDish() {
    return (Saucer(Palette::Teal) + Foods::Ginger().Reduce(260).Scale(0.8f).Move(0, 0.3f, 0)).Occlude();
}

void RegisterDish(const std::string& name, Shape (*model)()) {
    Resources::RegisterTemplate("Toppings/Dishes/" + name, [model](Node& root) {
        SetModel(root, model);
        root.Add<Collider>().SetCylinder(0.95f, 0.5f, ColliderAxis::Y, {0, 0.25, 0});
        auto& dish = root.Add<Souce>();
        // Lands at 0.78 of the time, springs back by 0.015 and settles: a small bounce.
        dish._dropCurve = Curve{{0, 0}, {0.4, 0.3}, {0.78, 1}, {0.89, 0.985}, {1, 1}};
        dish._dropEffect = "Toppings/DishLanding";
    });
}

}  // namespace

Camera& AddServingView(Node& parent) {
    // The line of sight passes 16.5 - 17 * tan 28.5° = 7.3 above the plate's middle, which brings
    // what is behind the plate into view.
    return parent.AddChild("EyeAnchor", {17, 16.5, 0}, {28.5, -90, 0}).Add<Camera>();
}

void AddPlatedView(Node& phase) {
    auto& view = phase.Add<PlatedView>();
    view.offset = {12, 16, 0};
    view.euler = {50, -90, 0};
}

SouceSurving& AddSouceSurving(Node& node) {
    auto& surving = node.Add<SouceSurving>();
    surving._souces = {"Toppings/Dishes/Wasabi", "Toppings/Dishes/Soy", "Toppings/Dishes/Ginger"};
    return surving;
}

std::vector<Ref<Node>> AddDefaultPlate(Node& node) {
    SetModel(node, [] { return Tableware::Plate(ServingPlateRadius, Palette::Indigo, Palette::Gold); });
    AddPlateColliders(node);
    return AddSaucePlaces(node);
}

void AddPlateColliders(Node& plate) {
    // Centred at half its height, so the top of the cylinder lies exactly at PlateTop.
    plate.Add<Collider>().SetCylinder(ServingPlateRadius - 0.2f, Tableware::PlateTop, ColliderAxis::Y,
                                      {0, Tableware::PlateTop / 2, 0});
    Node& fence = plate.AddChild("Fence", {0, FenceThickness, 0});
    fence.layer = Layers::Named("Borders");
    auto& ring = fence.Add<ColliderTor>();
    ring.axis = Vec3::Up;
    // Adding the thickness keeps the inner side of the ring at 6 - 0.4 = 5.6 when FenceThickness
    // changes; now the radius is 6.7.
    ring.radius = ServingPlateRadius - 0.4f + FenceThickness;
    ring.thickness = FenceThickness;
    ring.countSegments = 10;
    // Comes last, since the ring is generated from the fields above.
    ring.Generate();
}

std::vector<Ref<Node>> AddSaucePlaces(Node& plate) {
    std::vector<Ref<Node>> places;
    for (const float degrees : {-27.f, 0.f, 27.f}) {
        // Neighbours stand 2 * 4.65 * sin 13.5° = 2.17 apart. Saucers are 2 wide, so a wider dish
        // or a smaller angle would make them touch.
        const Vec2 place = Vec2::Polar(degrees, 4.65f);
        places.emplace_back(plate.AddChild("SaucePlace", {place.x, Tableware::PlateTop, place.y}));
    }
    return places;
}

void RegisterSauceDishes() {
    RegisterDish("Soy", SoyDish);
    RegisterDish("Wasabi", WasabiDish);
    RegisterDish("Ginger", GingerDish);
    Resources::RegisterTemplate("Toppings/DishLanding", [](Node& root) { Effects::LandingRing(root, 2); });
}
