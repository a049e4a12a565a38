#include "content/rolling/serving/RollServing.h"

#include "content/kit/Foods.h"
#include "content/kit/Models.h"
#include "content/kit/Tableware.h"
#include "engine/physics/Collider.h"
#include "game/customers/FinishDish.h"
#include "game/rolling/serving/RollsSurvingPhase.h"

namespace {

constexpr float PlateRadius = 5.7f;
/// Of a usual piece, which is one unit high once it lies on its face.
constexpr float PieceRadius = 1.22f;
constexpr Vec3 EyePlace{18, 16.5, 0}, EyeTarget{0, 4.6, 0};

/// Four pieces round the middle of the plate. Each roll fills one ring, so the dish is balanced whatever their number.
struct Ring {
    float radius, firstDegrees;
    int tier;
};
constexpr Ring Rings[] = {{1.85f, 45, 0}, {3.6f, 0, 0}, {1.8f, 0, 1}, {3.9f, 45, 1}};

Shape GarnishedPlate() {
    const Shape leaf = Foods::ShisoLeaf().Scale(0.7f).Turn(0, 135, 0).Move(-0.6f, 0.04f, 0.6f);
    const Shape garnish = (Foods::Wasabi().Scale(0.85f) + leaf).Move(3, 0, 3) + Foods::Ginger().Scale(0.9f).Move(3, 0, -3);
    return Tableware::Plate(PlateRadius, Palette::Indigo, Palette::Gold) + garnish.Move(0, Tableware::PlateTop, 0);
}

/// A piece's origin is on its rim, so a slot lies one radius from where the piece's middle is wanted.
void AddSlots(Node& slots) {
    for (const Ring& ring : Rings) {
        for (int i = 0; i < 4; ++i) {
            const Vec2 place = Vec2::Polar(ring.firstDegrees + 90 * i, ring.radius);
            const float height = Tableware::PlateTop + 0.5f + ring.tier * 1.05f;
            slots.AddChild("Slot", {place.x + PieceRadius, height, place.y}, {0, 0, 90});
        }
    }
}

void BuildDish(Node& root) {
    auto& dish = root.Add<FinishDish>();
    SetModel(root, GarnishedPlate);
    root.Add<Collider>().SetCylinder(PlateRadius, Tableware::PlateTop, ColliderAxis::Y, {0, Tableware::PlateTop / 2, 0});
    dish.cameraPosition = root.AddChild("CameraPosition", EyePlace).LookAt(EyeTarget);
    dish.rollsRoot = root.AddChild("Slots");
    AddSlots(*dish.rollsRoot);
    dish.fxLandingRoll = "Effects/RollLanding";
    for (const float side : {-1.f, 1.f}) {
        dish._defaultSoucesTransforms.emplace_back(root.AddChild("SaucePlace", {6.4, 0, 3.5 * side}));
    }
}

void BuildPhase(Node& root) {
    root.Add<RollsSurvingPhase>().finishDishPrefab = "Rolling/Dish";
}

}  // namespace

void RegisterRollServing() {
    Resources::RegisterTemplate("Rolling/Dish", BuildDish);
    Resources::RegisterTemplate("Rolling/ServingPhase", BuildPhase);
}
