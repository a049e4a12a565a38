/*
 * Registers the templates for the decorating, sauce and spice phases. The first two share a
 * builder for camera and mover, and name a box template whose rack holds the dispensers; the spice
 * phase has no such box and lays out a fixed row of places itself. Builders run when a template is
 * instantiated, and phases refer to boxes and effects by path, so a path changed at the
 * registration must be changed where it is used as well.
 */
#include "content/toppings/ToppingPhases.h"

#include "content/core/ui/Controls.h"
#include "content/kit/Effects.h"
#include "content/toppings/Serving.h"
#include "content/toppings/ToppingRack.h"
#include "engine/render/Camera.h"
#include "game/core/inventory/ItemAssets.h"
#include "game/toppings/sauce/SauceBox.h"
#include "game/toppings/sauce/SauceMover.h"
#include "game/toppings/sauce/SaucePhase.h"
#include "game/toppings/shakers/DecorationPhase.h"
#include "game/toppings/shakers/DecorationsBox.h"
#include "game/toppings/shakers/DecoratorMover.h"
#include "game/toppings/spice/SprinklingPhase.h"

namespace {

// Hands the rack's parts over to the box. The rack also places the box's root, at a depth worked
// out from a field of view of 75 degrees by default.
void BuildBox(DispenserBox& box) {
    const ToppingRack rack = AddToppingRack(box.Self());
    box.decoratorsPositions = rack.slots;
    box.rewardDecorationPosition = rack.rewardSlot;
    box.rewardDecoratorAnimator = rack.rewardAnimator;
    box.adsMediator = rack.offer;
    box.starsVFX = rack.stars;
}

/// `workingPoint` is relative to the dish.
template <class Mover>
void BuildPhase(ToppingPhase& phase, Vec3 workingPoint) {
    Node& root = phase.Self();
    AddPlatedView(root);
    phase.tutorialSprite = Sprite::Load("toppings/drag_loop");
    phase._targetCamera = root.AddChild("Camera", {10.5, 18, 0}).LookAt({0, 3.4, 0}).Add<Camera>();
    // Must equal the default field of view of AddToppingRack. If it differs, the rack in front of
    // this camera shows at another size and height than intended.
    phase._targetCamera->fieldOfView = 75;

    auto& mover = root.AddChild("Mover").Add<Mover>();
    // A child of the mover, so the working point is carried along if the mover's node is moved.
    mover.startPosition = mover.Self().AddChild("WorkingPoint", workingPoint);
    mover.boundingSphereRadius = 3.3f;
    mover.speed = 0.85f;
    mover.moveSmooth = 14;
    phase.decoratorMover = mover;
}

void BuildDecorationPhase(Node& root) {
    auto& phase = root.Add<DecorationPhase>();
    phase.mechanicItem = ItemAssets::Find("M_2Decorating");
    phase.decorationsBoxPrefab = "Toppings/ShakerBox";
    // The mover type is the template argument, as the two phases differ in it; the item and the
    // box path are set by the caller.
    BuildPhase<DecoratorMover>(phase, {-0.2, 8.2, 0});
    root.Add<SprinklingOrder>();
}

void BuildSaucePhase(Node& root) {
    auto& phase = root.Add<SaucePhase>();
    phase.mechanicItem = ItemAssets::Find("M_Sauce");
    phase.decorationsBoxPrefab = "Toppings/SauceBox";
    // The jar leans, so it stands aside for its stream to meet the middle.
    BuildPhase<SauceMover>(phase, {-0.2, 7.8, 1.3});
}

void BuildSpicePhase(Node& root) {
    AddPlatedView(root);
    auto& flavoring = root.Add<Flavoring>();
    // Three flavourings for three places: two common ones and the reward.
    flavoring.defaultFlavorings = {"Toppings/Spices/Chilli", "Toppings/Spices/Nori", "Toppings/Spices/GoldLeaf"};
    flavoring.durationShaking = 0.2f;
    flavoring._shakeCurve = Ease::InQuad;
    flavoring._sprinklesParticlePrefab = "Toppings/ShakePuff";
    flavoring.starsVFX = "Toppings/SpiceStars";

    // Further along the line of sight, so that full-sized shakers fit the view.
    Node& row = root.AddChild("Row", {0, -1.75, 6}, {-2, 0, 0});
    AddRackTray(row);
    // The places face backwards: a held shaker's tilt then cancels the camera's, and it hangs mouth down.
    const auto place = [&row](int slot) -> Node& {
        // Slots -1, 0 and 1 stand at x = -2.15, 0 and 2.15, the same spacing that AddRackTray uses
        // for its coasters, so each place is over its own coaster.
        return row.AddChild("Place", {slot * RackSlotSpacing, 0, 0}, {0, 180, 0});
    };
    flavoring.commonSpicesPlace = {place(-1), place(0)};
    flavoring.rewardSpicePlace = place(1);
    Ui::LocalTitle(Ui::WorldBoard(row, "Hint", {0, -1.8, -1.1}, {900, 90}, 7), Ui::Fill(), "tutorial_pick_and_hold",
                   52);

    auto& phase = root.Add<SprinklingPhase>();
    phase.mechanicPresent = ItemAssets::Find("M_Spice");
    phase.flavoring = flavoring;
    // The phase holds its order by reference, so the component is added here and assigned at once.
    phase._sprinklingOrder = root.Add<SprinklingOrder>();
}

}  // namespace

void RegisterToppingPhases() {
    // The boxes differ in their component but get the same rack. This path is the one
    // BuildDecorationPhase stores in decorationsBoxPrefab.
    Resources::RegisterTemplate("Toppings/ShakerBox", [](Node& root) { BuildBox(root.Add<DecorationsBox>()); });
    Resources::RegisterTemplate("Toppings/SauceBox", [](Node& root) { BuildBox(root.Add<SauceBox>()); });
    Resources::RegisterTemplate("Toppings/SpiceStars", [](Node& root) { Effects::Sparkles(root, 1.3f); });
    Resources::RegisterTemplate("Toppings/DecorationPhase", BuildDecorationPhase);
    Resources::RegisterTemplate("Toppings/SaucePhase", BuildSaucePhase);
    Resources::RegisterTemplate("Toppings/SpicePhase", BuildSpicePhase);
}
