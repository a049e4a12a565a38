#include "content/toppings/ToppingRack.h"

#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "content/screens/OfferWidget.h"
#include "engine/animation/Animator.h"

using namespace Shapes;

namespace {

/// The rack is as large on the screen at any field of view: this is half the view's height where it hangs.
constexpr float HalfViewHeight = 8.2f;
/// How far below the middle of the screen its slots show, as a share of that.
constexpr float SlotDrop = 0.55f;

Shape Tray() {
    const Shape board = Box({7, 0.36, 2.1}, 0.16f).Move(0, -1.25f, 0).Paint(Palette::DarkWood, Gloss::Plastic);
    const Shape rail =
        Capsule({-3.3, -1.02, -0.95}, {3.3, -1.02, -0.95}, 0.11f).Paint(Palette::LanternRed, Gloss::Ceramic);
    const Shape coaster = Cylinder(0.86f, 0.12f, 0.05f, 20).Move(0, -1.04f, 0);
    const Shape common = coaster.Paint(Palette::Paper).Row(2, {RackSlotSpacing, 0, 0}).Move(-RackSlotSpacing / 2, 0, 0);
    const Shape golden = coaster.Scale(1.1f, 1, 1.1f).Paint(Palette::Gold, Gloss::Metal).Move(RackSlotSpacing, 0, 0);
    return board + rail + rail.Move(0, 0, 1.9f) + common + golden;
}

AnimationClip Beckon() {
    return AnimationClip("Beckon", 1.2f)
        .Loop()
        .Move("Badge", Oscillate(Vec3{0, 0.08, 0}, 1.2f))
        .Turn("Badge", Oscillate(Vec3{0, 0, 7}, 0.6f));
}

}  // namespace

void AddRackTray(Node& parent) {
    auto& tray = SetModel(parent.AddChild("Tray"), Tray);
    tray.castShadows = tray.receiveShadows = false;
}

ToppingRack AddToppingRack(Node& root, float fieldOfView) {
    const float depth = HalfViewHeight / std::tan(fieldOfView / 2 * Math::DegToRad);
    root.SetLocalPosition({0, -HalfViewHeight * SlotDrop, depth});
    // Being low in the view already shows it from above.
    const float lookDown = std::atan(HalfViewHeight * SlotDrop / depth) * Math::RadToDeg;
    Node& shelf = root.AddChild("Shelf", {}, {RackTilt + lookDown * 0.75f, 0, 0});
    AddRackTray(shelf);

    ToppingRack rack;
    rack.slots = {shelf.AddChild("Slot", {-RackSlotSpacing, 0, 0}), shelf.AddChild("Slot")};
    rack.rewardSlot = shelf.AddChild("RewardSlot", {RackSlotSpacing, 0, 0});
    rack.stars = shelf.AddChild("Stars", {RackSlotSpacing, 0, 0});
    Effects::Sparkles(rack.stars->AddChild("Sparkles"), 1.3f);

    Node& badge = rack.stars->AddChild("Lock", {0.68, 0.72, -0.9}).AddChild("Badge");
    rack.offer = Ui::OfferBadge(Ui::WorldBoard(badge, "Board", {}, {140, 140}, 1), "Offer", Ui::Sized(140));
    rack.rewardAnimator = Animator::AddTo(*rack.stars, Beckon());
    return rack;
}
