#include "content/kitchen/dishes/KitchenScale.h"

#include "content/kit/Models.h"
#include "content/kit/ui/Ui.h"
#include "content/kitchen/Staging.h"
#include "engine/physics/Collider.h"
#include "engine/ui/WorldCanvas.h"
#include "game/kitchen/gauge/Libra.h"
#include "game/kitchen/gauge/LibraDisplay.h"

using namespace Shapes;
using namespace Ui;

namespace {

constexpr Vec3 DisplayCentre{0, 1.05, -6.3};
/// Degrees back from upright.
constexpr float DisplayLean = 55;
constexpr Vec2 FaceSize{900, 190};
constexpr Color OrangeZone = Palette::Orange, GreenZone = Palette::Go, RedZone = Palette::LanternRed;

Shape ScaleBody() {
    const Shape base = Box({11.4, 0.75, 11}, 0.35f).Move(0, 0.375f, -0.3f).Paint(Palette::Wainscot, Gloss::Plastic);
    const Shape pan = Slab(RoundedRect(10.6f, 9.9f, 1.4f, 4), 0.3f, 0.12f).Move(0, Kitchen::ScaleHeight - 0.15f, 0);
    const Shape bezel =
        Extrude(RoundedRect(11.4f, 2.9f, 0.9f, 4), 0.9f, 0.25f).Paint(Palette::Wainscot, Gloss::Plastic);
    const Shape face = Extrude(RoundedRect(10.6f, 2.2f, 0.6f, 4), 0.1f).Move(0, 0, -0.43f).Paint(Palette::Cream);
    const Shape groove = Torus(4.5f, 0.07f, 36, 4).Move(0, Kitchen::ScaleHeight, 0).Paint(Palette::White, Gloss::Metal);
    return base + groove + pan.Paint(Palette::Steel, Gloss::Ceramic) +
           (bezel + face).Move(0, 0, 0.5f).Turn(DisplayLean, 0, 0).Move(DisplayCentre);
}

LayoutElement& AddZone(AnyNode row, Color color, float share) {
    auto& zone = Patch(row, Sized(100, 84), color, 16).Self().Add<LayoutElement>();
    zone.flexibleWidth = share;
    return zone;
}

UiSlider& AddPointer(Node& track) {
    auto& slider = track.Add<UiSlider>();
    UiImage& needle = Patch(track, At(Anchor::Left, {}, {34, 150}), Palette::White);
    Patch(needle, Fill(7), Palette::Ink);
    slider.handle = needle.Box();
    return slider;
}

UiText& AddPraise(Node& stage) {
    Node& board = WorldBoard(stage, "Praise", {0, 3.4, -6}, {900, 240}, 10);
    board.Require<WorldCanvas>().faceCamera = true;
    Node& flattened = Group(board, "Flattened").SetLocalScale({1, 0.1, 1});
    UiText& label = Title(flattened, Sized(900, 240), "", 170);
    label.Self().SetLocalScale(0);
    return label;
}

LibraDisplay& AddDisplay(Node& stage) {
    Node& face = WorldBoard(stage, "Display", DisplayCentre, FaceSize, 10).SetLocalEuler({DisplayLean, 0, 0});
    face.Require<WorldCanvas>().faceCamera = false;
    auto& display = face.Add<LibraDisplay>();
    const Place bar = Sized(830, 84);
    RowLayout& zones = Row(face, "Zones", bar, 6);
    display._zones = {AddZone(zones, OrangeZone, 0.5f), AddZone(zones, GreenZone, 0.35f)};
    display._restZone = AddZone(zones, RedZone, 0.15f);
    display._progressSlider = AddPointer(Group(face, "Pointer", bar));
    display._resultLabel = AddPraise(stage);
    return display;
}

}  // namespace

Libra& Kitchen::AddScale(Node& parent) {
    Node& scale = parent.AddChild("Scale");
    Node& stage = AddStage(scale);
    SetModel(stage, ScaleBody);
    stage.Add<Collider>().SetBox({11, ScaleHeight, 10.4}, {0, ScaleHeight / 2, 0});

    auto& libra = scale.Add<Libra>();
    libra._libraDisplay = AddDisplay(stage);
    libra._displayBarTransform = stage.AddChild("QualityBar", {0, 0, -8.45});
    libra.perfectColor = Color::Hex(0x8CF06B);
    libra.coolColor = Palette::Gold;
    return libra;
}
