#include "content/rolling/serving/RollServing.h"

#include "content/kit/Foods.h"
#include "content/kit/Models.h"
#include "content/kit/Tableware.h"
#include "content/toppings/Serving.h"
#include "game/customers/FinishDish.h"
#include "game/rolling/serving/RollsSurvingPhase.h"

namespace {

/// Of a usual piece, which is one unit high once it lies on its face.
constexpr float PieceRadius = 1.18f;
/// The topping phases go on from this view.
constexpr Vec3 EyePlace{12, 16, 0}, EyeEuler{50, -90, 0};
constexpr float TierHeight = 1.06f;

/// The middles of the pieces on one side of the plate, in tiers from the bottom; each has its mirror image in z. A roll
/// fills two, so the dish is balanced whatever their number, and its front stays free for the sauces.
constexpr Vec3 Places[] = {
    {-1.2, 0, 1.22}, {1.25, 0, 1.22}, {0, 0, 3.4},    {-3.55, 0, 1.2},
    {-2.2, 1, 1.2},  {0.2, 1, 1.25},  {-0.4, 1, 3.5}, {-1, 2, 1.2},
};

Shape GarnishedPlate() {
    const Shape leaf = Foods::ShisoLeaf().Scale(0.8f).Move(0, 0.04f, 0);
    const Shape sprig = (leaf.Turn(0, -20, 0) + leaf.Turn(0, -65, 0).Move(0, 0.03f, 0)).Move(-1.4f, 0, 2.2f);
    const Shape garnish = sprig + sprig.Scale(1, 1, -1);
    return Tableware::Plate(ServingPlateRadius, Palette::Indigo, Palette::Gold) +
           garnish.Move(0, Tableware::PlateTop, 0);
}

/// A piece's origin is on its rim, so a slot lies one radius from where the piece's middle is wanted.
void AddSlots(Node& slots) {
    for (const Vec3& place : Places) {
        for (const float side : {-1.f, 1.f}) {
            const float height = Tableware::PlateTop + (place.y + 0.5f) * TierHeight;
            slots.AddChild("Slot", {place.x + PieceRadius, height, place.z * side}, {0, 0, 90});
        }
    }
}

void BuildDish(Node& root) {
    auto& dish = root.Add<FinishDish>();
    SetModel(root, GarnishedPlate);
    AddPlateColliders(root);
    dish.cameraPosition = root.AddChild("CameraPosition", EyePlace, EyeEuler);
    dish.rollsRoot = root.AddChild("Slots");
    AddSlots(*dish.rollsRoot);
    dish.fxLandingRoll = "Effects/RollLanding";
    dish._defaultSoucesTransforms = AddSaucePlaces(root);
}

void BuildPhase(Node& root) {
    root.Add<RollsSurvingPhase>().finishDishPrefab = "Rolling/Dish";
    AddSouceSurving(root);
}

}  // namespace

void RegisterRollServing() {
    Resources::RegisterTemplate("Rolling/Dish", BuildDish);
    Resources::RegisterTemplate("Rolling/ServingPhase", BuildPhase);
}
