/*
 * Models the two graters and registers the grating phase with its food box. RegisterGrater() turns
 * one model function into two templates: a working grater with the nodes that food and pointer are
 * placed by, and a bare model under the items path. The kind of pieces given to a grater
 * corresponds to the piece lists that the grating foods carry.
 */
#include "content/kit/Models.h"
#include "content/kitchen/FoodTray.h"
#include "content/kitchen/Templates.h"
#include "game/kitchen/grating/FoodBox.h"
#include "game/kitchen/grating/Grater.h"
#include "game/kitchen/grating/RubbingOrder.h"
#include "game/kitchen/grating/RubbingPhase.h"

using namespace Kitchen;
using namespace Shapes;

namespace {

using PieceType = Rubbing::Food::PieceType;

// A grater lies flat with its face at y = 0 and its handle towards +z.
constexpr float Width = 3.9f, Length = 7.4f;

// The loop's ends lie at z = -0.2 before the move and so end up 0.2 inside the plate's edge, which
// hides the joint.
Shape Handle(Color color) {
    const Shape loop = Tube({{-1.6, 0, -0.2}, {-1.3, 0, 1.2}, {0, 0, 1.55}, {1.3, 0, 1.2}, {1.6, 0, -0.2}}, 0.15f);
    const Shape grip = Capsule({-0.95, 0, 1.48}, {0.95, 0, 1.48}, 0.42f, 10);
    return (loop.Paint(Palette::Steel, Gloss::Metal) + grip.Paint(color, Gloss::Plastic)).Move(0, -0.1f, Length / 2);
}

Shape FineGrater() {
    const Shape plate =
        Slab(RoundedRect(Width, Length, 0.6f), 0.16f).Move(0, -0.08f, 0).Paint(Palette::Steel, Gloss::Metal);
    const Shape rail = Capsule({Width / 2, -0.05, 0.2 - Length / 2}, {Width / 2, -0.05, Length / 2 - 0.2}, 0.22f);
    const Shape foot = Capsule({-Width / 2, -0.05, -Length / 2}, {Width / 2, -0.05, -Length / 2}, 0.28f);
    // The dark hole is lifted 0.01 off the plate, as two surfaces at the same height would
    // flicker.
    const Shape tooth = Flat(Oval(0.19f, 0.2f, 8)).Move(0, 0.01f, 0.08f).Paint(Palette::Charcoal) +
                        Ellipsoid({0.21, 0.08, 0.16}, 5).Move(0, 0, -0.1f).Paint(Palette::White, Gloss::Metal);
    // Two grids, 4 * 5 + 3 * 4 = 32 teeth. Rows are centred, so the first has columns at 0.4 and
    // 1.2 on both sides and the second at 0 and 0.8, which staggers the teeth.
    const Shape teeth = tooth.Row(4, {0.8, 0, 0}).Row(5, {0, 0, 1.4}) + tooth.Row(3, {0.8, 0, 0}).Row(4, {0, 0, 1.4});
    return plate + teeth + (rail.Mirrored() + foot).Paint(Palette::LanternRed, Gloss::Plastic) +
           Handle(Palette::LanternRed);
}

Shape Slicer() {
    const Shape board =
        Slab(RoundedRect(Width, Length, 0.5f), 0.4f, 0.1f).Move(0, -0.2f, 0).Paint(Palette::Bamboo, Gloss::Wood);
    const Shape rail =
        Box({0.4, 0.75, Length}, 0.15f).Move(Width / 2, -0.1f, 0).Paint(Palette::Wainscot, Gloss::Plastic);
    const Shape slot = Flat(RoundedRect(Width - 0.5f, 0.3f, 0.1f)).Move(0, 0.01f, 0.42f).Paint(Palette::Charcoal);
    const Shape blade = Box({Width - 0.4, 0.08, 0.7}, 0.03f, 1).Paint(Palette::Steel, Gloss::Metal);
    // Blade and slot are turned before they are repeated, so the two slanted pairs still follow
    // each other straight along the grater, at z = -1.4 and 1.4. The blade is centred on the face
    // and rises 0.04 above it.
    return board.Stripes(Vec3::Right, 0.6f, 0.06f, Palette::Grain) + rail.Mirrored() +
           (slot + blade).Turn(0, 14, 0).Row(2, {0, 0, 2.8}) + Handle(Palette::Wainscot);
}

void GraterTemplate(Node& root, Shape (*model)(), PieceType pieces) {
    // Turned aside, so that the food shows its length.
    Node& pivot = AddModel(AddStage(root, 52), "Pivot", model, {0, 8, 0.2}).SetLocalEuler({-36, 0, 0});
    auto& grater = root.Add<Grater>();
    grater.graterPivot = pivot;
    // Turned so that its +z points straight into the face.
    grater.pointer = pivot.AddChild("Pointer", {}, {90, 0, 0});
    // Foods are modelled hanging head down from their grated end. This half turn sets them upright
    // again in the grater's frame, with that end on the face.
    grater.foodPos = pivot.AddChild("Food", {}, {0, 0, 180});
    grater.typeOfPieces = pieces;
}

void RegisterGrater(const std::string& name, Shape (*model)(), PieceType pieces) {
    // The model is a plain function pointer and is copied into both templates, so nothing here has
    // to outlive the call.
    Resources::RegisterTemplate("Kitchen/Graters/" + name, [=](Node& root) { GraterTemplate(root, model, pieces); });
    Resources::RegisterTemplate("Kitchen/Items/" + name, [=](Node& root) { SetModel(root, model); });
}

void GratingPhase(Node& root) {
    auto& phase = root.Add<RubbingPhase>();
    SetUpFoodPhase(phase, "Kitchen/GratingBox", {.height = 4.2f, .pitch = 32, .distance = 30});
    // The bare name as passed to RegisterGrater(), without the path in front.
    phase.defaultGrater = "G_Fine";
    root.Add<RubbingOrder>();
}

}  // namespace

void Kitchen::RegisterGraters() {
    RegisterGrater("G_Fine", FineGrater, PieceType::Part);
    RegisterGrater("G_Slicer", Slicer, PieceType::Slice);
    Resources::RegisterTemplate("Kitchen/GratingBox", [](Node& root) { BuildFoodTray(root.Add<FoodBox>()); });
    Resources::RegisterTemplate("Kitchen/Phases/Grating", GratingPhase);
}
