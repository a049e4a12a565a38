// The officer's three appearances: off duty, in somebody's photo, and on a thief's trail.

#include "content/customers/people/Cast.h"
#include "content/customers/people/Figure.h"
#include "content/customers/people/Hats.h"
#include "content/customers/people/Motions.h"
#include "content/customers/reactions/Gag.h"
#include "content/customers/reactions/ReactionContent.h"
#include "content/kit/ui/Ui.h"
#include "engine/render/Camera.h"
#include "game/customers/reactions/acted/NakedGirlReaction.h"
#include "game/customers/reactions/acted/PolicemanReaction.h"
#include "game/customers/reactions/props/WidgetNakedGirl.h"
#include "game/customers/reactions/scenes/ThiefReaction.h"

using namespace Gags;
using namespace Palette;
using namespace Shapes;

namespace {

// Returns the figure so that a caller can pose it at once, as BuildNaked does for the photo. The
// others drop it and animate the node, on which the officer has been built.
Figure AddOfficer(Node& node, Face face) {
    Figure officer(node, Cast::Named("Policeman").look);
    officer.AddFace(face);
    return officer;
}

// Changes a local copy, so the officer in the cast stays in uniform. The rubber duck goes into the
// trimmings, and whatever the uniform had there is replaced.
Look Beachwear() {
    Look look = Cast::Named("Policeman").look;
    look.top = look.bottom = Red;
    look.stripes = White;
    look.sleeves = Look::Sleeves::Short;
    look.legwear = Look::Legwear::Shorts;
    look.shoes = Gold;
    look.trimmings = [] {
        const Shape duck = Capsule({0, 11, 5.4}, {0, 13.6, 6}, 1.2f) + Torus(4.9f, 1.4f).Move(0, 10.4f, 0);
        return duck.Paint(Gold, Gloss::Ceramic) + Ellipsoid({0.8, 0.3, 0.9}, 7).Move(0, 13.4f, 7.3f).Paint(Orange) + BeadEyes(0.2f, 1).Move(0, 14.1f, 7);
    };
    return look;
}

Shape UniformShirt() {
    // Only the right half, from the collar down to the hem; Symmetric adds the left. Tie and badge
    // are extruded to 0.9 against the shirt's 0.7, so they stand out on both sides as it spins.
    const Outline half{{1.2, 3.4}, {3, 3.4}, {5.4, 1.6}, {4.2, 0.2}, {2.8, 1}, {2.8, -3.6}};
    return Extrude(RoundedLoop(Symmetric(half), 0.4f), 0.7f, 0.3f).Paint(Blue, Gloss::Cloth) +
           Extrude(Leaf(4.6f, 1), 0.9f).Move(0, -1.4f, 0).Paint(Indigo) + Extrude(Star(5, 0.8f, 0.4f), 0.9f).Move(-1.6f, 1.2f, 0).Paint(Gold, Gloss::Metal);
}

Shape BeachBall() {
    // The sign of x * z changes at every quarter turn about the vertical axis, so blue and white
    // quarters alternate. The red cap is painted last and covers both colours at the top.
    const auto panel = [](Vec3 at) { return at.x * at.z; };
    return Sphere(2.4f, 16).Paint(White, Gloss::Ceramic).PaintIn(panel, Blue).PaintIn(Above(2.1f), Red);
}

Shape Parasol() {
    // The sine of five times the angle changes sign ten times in a full turn, which gives five
    // orange and five white panels of 36 degrees, two of the canopy's 20 sides to a panel.
    const auto panel = [](Vec3 at) { return std::sin(std::atan2(at.x, at.z) * 5); };
    const Shape canopy = Lathe(Smooth({{7, 0}, {4.5, 2}, {0, 3}}), 20).Paint(White).PaintIn(panel, Orange).TwoSided();
    return canopy.Move(0, 21, 0) + Capsule({}, {0, 24.4, 0}, 0.25f, 6).Paint(Bamboo);
}

void BuildPoliceman(Node& root) {
    constexpr float Change = 2.6f;
    const Gag gag(root, Gag::Spot::Customer);
    // He dances on the counter, so the view has to reach higher.
    gag.view.Self().Translate({9, 4, 0}).Rotate({-4, 0, 0});
    auto& reaction = *(gag.effect._policemanReaction = root.Add<PolicemanReaction>());
    // Both curves are the same hump: from 0 up to 1 at the halfway point and back to 0.
    reaction._jumpY = reaction._jumpDownY = {{0, 0}, {0.5, 1}, {1, 0}};
    reaction._jumpForce = 10;
    reaction._nakedMesh = BodyMesh(Beachwear());
    reaction._wear = root.AddChild("Wear");
    // The shirt whirls at full size until 0.9 and has shrunk to nothing by 1.2.
    Play(AddModel(*reaction._wear, "Shirt", UniformShirt), Scene().Turn("", Spin({0, 0, 300})).Grow("", {{0.9, 1}, {1.2, 0}}));

    // The puff starts at 2.45 and the beach things begin to appear at 2.6, so they come out of the
    // cloud.
    Later(Change - 0.15f, Effects::Poof(gag.stage.AddChild("Change", {0, 12, 5}), 9));
    Play(AddModel(gag.stage, "Parasol", Parasol, {10.5, 0, -6}).SetLocalEuler({0, 0, 6}), Appear(Change));
    // The ball's radius is 2.4, so at this height it rests on the floor between hops.
    Play(AddModel(gag.stage, "Ball", BeachBall, {-8.5, 2.4, 2}), Appear(Change).Move("", Hop(7, 0.7f)).Turn("", Spin({90, 0, 140})));
}

Shape Phone() {
    return Box({2.4, 4.2, 0.45}, 0.22f).Paint(Pink, Gloss::Ceramic) + Cylinder(0.4f, 0.6f, 0.1f, 8).Turn(90, 0, 0).Move(0.55f, 1.4f, 0).Paint(Charcoal, Gloss::Liquid) +
           Extrude(Heart(1.2f), 0.55f).Move(0, -0.4f, 0).Paint(White);
}

void BuildNaked(Node& root) {
    const Gag gag(root, Gag::Spot::Customer);
    auto& reaction = *(gag.effect._nakedReaction = root.Add<NakedGirlReaction>());
    reaction._phone = Hidden(root.AddChild("Phone"));
    AddModel(*reaction._phone, "Case", Phone, {0, 2, 0.6});
    // Level with the lens: the case sits 2 up and its lens 1.4 above the middle. As a child of the
    // phone, the point goes wherever the phone is held.
    reaction._fxPoint = reaction._phone->AddChild("Flash", {0, 3.4, 1.5});
    reaction._photoFx = "Reactions/PhotoFlash";

    // The script moves this node at the height of her hand.
    reaction._policeman = Hidden(root.AddChild("PasserBy"));
    // The officer is a child with his own offset and run, so his animation doesn't compete with
    // the script for the parent node.
    Node& runner = reaction._policeman->AddChild("Officer", {-8, -17, 0}, {0, 35, 0});
    AddOfficer(runner, Face::Laughing);
    Play(runner, Act("run", 5, Motions::Walking(Pose().Right(7, 23, 2), 0.3f, 1)));

    reaction._photoPart = Hidden(gag.stage.AddChild("PhotoBomb", Gag::Feet + Vec3{-1, 7.5, -6}, {0, 0, 9}));
    // Takes a fixed pose and plays nothing, since he only has to hold still for a picture. He
    // stands behind her and leans by 9 degrees.
    AddOfficer(*reaction._photoPart, Face::Laughing).Strike(Pose().Hands(6.5f, 22.5f, 2).Head(6, 0, 10));
    // Stands 28 in front of her head, and the turn of 180 makes it look back at her and at the
    // officer behind.
    reaction.snapshotCamera = gag.stage.AddChild("Lens", Gag::Head + Vec3{-1.5, 5, 28}, {5, 180, 0}).Add<Camera>();
}

// The body is 10 deep, and windows (10.2), star (10.5) and wheels (10.6) run right through it, so
// one piece shows on both sides of the van. The wheels have radius 3.2 and are centred at 3.2, so
// the van stands on y = 0.
Shape PoliceVan() {
    const Shape body = Box({26, 17, 10}, 2.5f, 3).Move(0, 12, 0).Paint(White, Gloss::Ceramic).Stripes(Vec3::Up, 30, 2.4f, Blue, 13);
    const Shape windows = Box({5.6, 3.8, 10.2}, 1).Row(3, {7.4, 0, 0}).Move(0, 17, 0).Paint(Sky, Gloss::Liquid);
    const Shape wheel = Cylinder(3.2f, 10.6f, 1).Turn(90, 0, 0).Move(8, 3.2f, 0).Mirrored().Paint(Charcoal);
    return body + windows + wheel + Extrude(Star(5, 1.5f, 0.7f), 10.5f).Move(0, 13, 0).Paint(Gold, Gloss::Metal) +
           Capsule({-1.3, 20.5, 0}, {-1.3, 22, 0}, 1.3f).Paint(Red, Gloss::Liquid) + Capsule({1.3, 20.5, 0}, {1.3, 22, 0}, 1.3f).Paint(Blue, Gloss::Liquid);
}

void AddChase(ThiefReaction& reaction, Node& root) {
    // The script puts these on the dish's axis; what they carry stands behind the counter.
    reaction._policeman = root.AddChild("Patrol", {}, FacingCamera);
    Node& officer = reaction._policeman->AddChild("Officer", {-9.5, -4, -16}, {0, 25, 0});
    AddOfficer(officer, Face::Cross);
    const Pose peering = Pose().Right(1.5f, 24, 4.6f);
    Play(officer, Cycle("peer", peering.Head(8, -25, 0), peering.Head(8, 25, 0), 1));
    // Finds its target by the node name "Officer" given above. He slides in within 0.3 seconds,
    // stays until 2.3 and is gone by 2.7. The scene's own name is what the reaction has to
    // trigger.
    const auto search = Scene("thief").Move("Officer", {{0, {-14, 0, 0}}, {0.3, {}, Ease::OutBack}, {2.3, {}}, {2.7, {-18, 0, 0}, Ease::InBack}});
    reaction._policeAnimator = OnTrigger(*reaction._policeman, search);

    reaction._policeCar = Hidden(root.AddChild("Chase", {}, FacingCamera));
    Node& van = AddModel(*reaction._policeCar, "Van", PoliceVan, {0, 3, -29});
    Effects::Glow(van.AddChild("Siren", {0, 22, 3}), 5, Red);
    // Drives 87 units in 1.8 seconds at an even speed, jolting as it goes, and is switched off on
    // arrival so that it doesn't stay parked at the far end.
    Play(van, Scene().Move("", {{0, {-32, 0, 0}}, {1.8, {55, 0, 0}, Ease::Linear}}).Move("", Hop(0.6f, 0.2f)).Active("", {{0, true}, {1.8, false}}));
}

void BuildThief(Node& root) {
    const Gag gag(root);
    auto& reaction = *(gag.effect._thiefReaction = root.Add<ThiefReaction>());
    AddChase(reaction, root);
    // The hole's radius is 7 and the trapdoor's 6.6, so the door fits inside the rim.
    reaction._hole = AddModel(root, "Hole", [] { return Cylinder(7, 0.1f, 0, 24).Paint(Soy, 0) + Torus(7, 0.3f, 24, 4).Paint(DarkWood); });
    reaction._trayParentObject = Hidden(root.AddChild("Tray"));
    reaction._trayFlipObject = AddModel(*reaction._trayParentObject, "Trapdoor", [] { return Cylinder(6.6f, 0.3f, 0.1f, 24).Paint(Grain); });
    // The door first pops up by 3, then drops to 9 below while it turns over. It shrinks from 0.6
    // on and has vanished at 1, soon after the fall ends.
    Play(*reaction._trayFlipObject, Scene().Move("", {{0.1, {}}, {0.4, {0, 3, 0}}, {0.9, {0, -9, 0}, Ease::InQuad}}).Turn("", {{0.2, {}}, {0.9, {0, 0, 180}}}).Grow("", {{0.6, 1}, {1, 0}}));
    reaction._smoke = Hidden(root.AddChild("Dust"));
    // A new puff every quarter of a second. The parent is hidden, so the dust waits until the
    // reaction shows it.
    Effects::Repeat(Effects::DustPuff(reaction._smoke->AddChild("Puffs", {0, 13, 0}), 8), 0.25f);
}

}  // namespace

void RegisterPoliceGags() {
    Resources::RegisterTemplate("DishEffects/Policeman", BuildPoliceman);
    Resources::RegisterTemplate("DishEffects/Naked", BuildNaked);
    Resources::RegisterTemplate("DishEffects/Thief", BuildThief);
    Resources::RegisterTemplate("Reactions/PhotoFlash", [](Node& root) { Effects::StarBurst(root, 8, White); });
}

WidgetNakedGirl& AddPhotoWidget(Node& parent) {
    Node& node = Ui::Group(parent, "WidgetNakedGirl");
    auto& widget = node.Add<WidgetNakedGirl>();
    widget._canvasGroup = node.Add<CanvasGroup>();
    UiImage& print = Ui::Panel(node, Ui::At({0, 90}, {590, 1080}));
    // The print is only for show, so it mustn't catch taps meant for what lies beneath.
    print.raycastTarget = false;
    // Tilting the print tilts the photo and the heart with it, since both are its children.
    print.Self().SetLocalEuler({0, 0, 5});
    // The photo is 9 by 16 and sits 50 above the middle, which leaves about 43 at the sides and
    // top but 142 below, like an instant print. The heart at -465 lies in that lower strip. The
    // image gets no picture here.
    widget._photoRawImage = Ui::Group(print, "Photo", Ui::At({0, 50}, {504, 896})).Add<UiImage>();
    Ui::Picture(print, Ui::At({0, -465}, 90), "heart");
    return widget;
}
