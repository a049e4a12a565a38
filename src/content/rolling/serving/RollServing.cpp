/*
 * Builds the dish that a finished roll is served on and the phase that brings it out, and
 * registers both as templates. The phase knows the dish only by its template name, so the string
 * in BuildPhase and the one in RegisterRollServing have to stay the same. BuildDish puts a
 * FinishDish on the root and hands it the nodes it works with: the camera view, the slots and the
 * sauce places.
 */
#include "content/rolling/serving/RollServing.h"

#include "content/kit/Foods.h"
#include "content/kit/Models.h"
#include "content/kit/Tableware.h"
#include "content/toppings/Serving.h"
#include "engine/render/Camera.h"
#include "game/rolling/serving/PieceLayout.h"
#include "game/customers/FinishDish.h"
#include "game/rolling/serving/RollsSurvingPhase.h"

namespace {

/// Places and their mirror images in z. A roll fills two pairs, so the dish is balanced whatever their number.
PieceLayout::Arrangement InPairs(float room, std::initializer_list<Vec3> oneSide) {
    PieceLayout::Arrangement arrangement{room, {}};
    for (const Vec3& place : oneSide) arrangement.places.insert(arrangement.places.end(), {place.WithZ(-place.z), place});
    return arrangement;
}

/// The front of the plate stays free for the sauces.
void AddLayout(Node& slots) {
    auto& layout = slots.Add<PieceLayout>();
    layout.mostScale = 1.55f;
    // InPairs doubles each list, so these hold 4, 8 and 16 places, enough for one, two and four
    // rolls. In the last one the three pairs at height 1 come after the five that lie on the
    // plate.
    layout.arrangements = {
        InPairs(1.7f, {{-2.2, 0, 1.8}, {1.3, 0, 1.8}}),
        InPairs(1.25f, {{-3.3, 0, 1.3}, {-0.75, 0, 1.28}, {0.5, 0, 3.55}, {1.8, 0, 1.3}}),
        InPairs(1.2f, {{-3.3, 0, 1.25}, {-0.8, 0, 1.25}, {0.45, 0, 3.45}, {1.7, 0, 1.25}, {-2.05, 0, 3.45}, {-2.05, 1, 1.25},
                       {0.45, 1, 1.25}, {-0.8, 1, 3.45}}),
    };
}

Shape GarnishedPlate() {
    const Shape leaf = Foods::ShisoLeaf().Scale(0.9f).Move(0, 0.04f, 0);
    // The second leaf is 0.03 higher, so that the two do not share a plane where they cross.
    const Shape sprig = (leaf.Turn(0, 15, 0) + leaf.Turn(0, -30, 0).Move(0, 0.03f, 0)).Move(-0.5f, 0, 2.7f);
    const Shape garnish = sprig + sprig.Scale(1, 1, -1);
    return Tableware::Plate(ServingPlateRadius, Palette::Indigo, Palette::Gold) +
           garnish.Move(0, Tableware::PlateTop + 0.12f, 0);
}

void BuildDish(Node& root) {
    auto& dish = root.Add<FinishDish>();
    SetModel(root, GarnishedPlate);
    AddPlateColliders(root);
    dish.cameraPosition = AddServingView(root).Self();
    // Set before AddLayout, which is given this very node.
    dish.rollsRoot = root.AddChild("Slots", {0, Tableware::PlateTop, 0});
    AddLayout(*dish.rollsRoot);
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
