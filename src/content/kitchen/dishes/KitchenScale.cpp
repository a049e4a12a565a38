/*
 * Builds the gauge that stands by a dish and wires up its display. AddScale makes a stage in the
 * viewer's axes and adds the model, its colliders and the Libra; AddDisplay then lays coloured
 * zones and a pointer over the head. Model, collider and display share HeadCentre and HeadLean, so
 * they stay in line when either changes. The praise and the quality bar hang from the stage and
 * not from the gauge, so a new GaugePlace does not move them.
 */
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

/// From the middle of the dish, in the viewer's axes: to the left and a little behind, so that what floats over the
/// gauge is clear of the dish, of its flaps and of the press at rest.
constexpr Vec3 GaugePlace{-6, 0, 3.5};
constexpr float PostTop = 4.8f;
constexpr Vec3 HeadCentre{0, 5.5, 0};
/// Degrees back from upright, so that the face looks up at the cook.
constexpr float HeadLean = 30;
constexpr Vec2 FaceSize{900, 190};
constexpr float FaceWidth = 3.8f;
constexpr Color OrangeZone = Palette::Orange, GreenZone = Palette::Go, RedZone = Palette::LanternRed;

Shape GaugeBody() {
    const Shape foot = Lathe(Rounded({{0, 0}, {1.35, 0}, {1.35, 0.22}, {0.55, 0.55}, {0, 0.55}}, 0.12f), 24);
    const Shape post = Capsule({0, 0.4, 0}, {0, PostTop, 0}, 0.24f, 10).Paint(Palette::Steel, Gloss::Metal);
    const Shape bezel = Extrude(RoundedRect(4.3f, 1.4f, 0.55f, 4), 0.7f, 0.22f);
    const Shape face = Extrude(RoundedRect(3.95f, 0.98f, 0.33f, 4), 0.1f).Move(0, 0, -0.33f).Paint(Palette::Cream);
    // The bezel is 0.7 deep about its middle. Moving the head back by 0.4 brings the front of the
    // face to 0.02 behind the head's centre, so the display, which lies at that centre, is just in
    // front of it.
    const Shape head = (bezel.Paint(Palette::Wainscot, Gloss::Plastic) + face).Move(0, 0, 0.4f);
    return foot.Paint(Palette::Wainscot, Gloss::Plastic) + post + head.Turn(HeadLean, 0, 0).Move(HeadCentre);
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

/// Over the front of the dish, where the cook is looking.
UiText& AddPraise(Node& stage) {
    Node& board = WorldBoard(stage, "Praise", {0, 3.4, -6}, {900, 240}, 10);
    board.Require<WorldCanvas>().faceCamera = true;
    // The squeeze in y has a node of its own, so that the label's scale, zero at first, can change
    // without undoing it.
    Node& flattened = Group(board, "Flattened").SetLocalScale({1, 0.1, 1});
    UiText& label = Title(flattened, Sized(900, 240), "", 170);
    label.Self().SetLocalScale(0);
    return label;
}

LibraDisplay& AddDisplay(Node& gauge, Node& section) {
    Node& face = WorldBoard(gauge, "Display", HeadCentre, FaceSize, FaceWidth).SetLocalEuler({HeadLean, 0, 0});
    // Unlike the praise, the display must not turn to the camera, or it would leave the face it
    // lies on.
    face.Require<WorldCanvas>().faceCamera = false;
    auto& display = face.Add<LibraDisplay>();
    // Zones and pointer get the same place, so that the pointer's track is as long as the row it
    // runs over. The three shares add up to 1.
    const Place bar = Sized(830, 84);
    RowLayout& zones = Row(face, "Zones", bar, 6);
    display._zones = {AddZone(zones, OrangeZone, 0.5f), AddZone(zones, GreenZone, 0.35f)};
    display._restZone = AddZone(zones, RedZone, 0.15f);
    display._progressSlider = AddPointer(Group(face, "Pointer", bar));
    display._resultLabel = AddPraise(section);
    return display;
}

}  // namespace

Libra& Kitchen::AddScale(Node& parent) {
    Node& section = AddStage(parent);
    Node& scale = section.AddChild("Scale", GaugePlace);
    SetModel(scale, GaugeBody);
    scale.Add<Collider>().SetBox({2.4, 0.55, 2.4}, {0, 0.275, 0});
    scale.AddChild("Head", HeadCentre, {HeadLean, 0, 0}).Add<Collider>().SetBox({4.3, 1.4, 0.7}, {0, 0, 0.4});

    auto& libra = scale.Add<Libra>();
    libra._libraDisplay = AddDisplay(scale, section);
    libra._displayBarTransform = section.AddChild("QualityBar", {0, 0, -6.3});
    libra.perfectColor = Color::Hex(0x8CF06B);
    libra.coolColor = Palette::Gold;
    return libra;
}
