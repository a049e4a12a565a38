/*
 * Sets up the chopping part of the salad: the board, a knife for each kind of blade, the food box
 * with its sign, and the phase that ties them together by path. Desk() provides separate nodes for
 * food and knife on the board. ChoppingKnife() builds a knife that rests raised and brings it down
 * in a short triggered clip, so the chop itself is an animation and needs no physics.
 */
#include "content/core/ui/Controls.h"
#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "content/kitchen/FoodTray.h"
#include "content/kitchen/Templates.h"
#include "content/rolling/knives/KnifeShapes.h"
#include "engine/animation/Animator.h"
#include "game/kitchen/salad/SalatDesk.h"
#include "game/kitchen/salad/SalatFoodBox.h"
#include "game/kitchen/salad/SalatOrder.h"

using namespace Kitchen;
using namespace Shapes;

namespace {

constexpr const char* CutBits = "Kitchen/Effects/CutBits";
/// Above the dish's foot, and high enough to clear the soup bowl.
constexpr float BoardHeight = 6;
/// The board begins at the knife, and reaches this far back.
constexpr float BoardLength = 8.2f;

Shape Board() {
    // Reaches from z = -0.05 to 8.15 with its top at y = 0, so the board's node marks the cutting
    // edge. The paper face lies 0.02 higher and covers the top.
    const Shape top =
        Slab(RoundedRect(6.6f, BoardLength, 0.7f, 3), 0.6f, 0.18f).Move(0, -0.3f, BoardLength / 2 - 0.05f);
    // Goes down 7 from the board's top, which is 1 below the dish's foot, so the end of the leg
    // isn't left hanging in view.
    const Shape leg = Capsule({2.2, -0.5, BoardLength - 1.4}, {2.7, -BoardHeight - 1, BoardLength - 0.6}, 0.33f);
    const Shape brace = Capsule({2.55, -4.6, BoardLength - 0.9}, {2.2, -0.5, BoardLength - 4.2}, 0.22f);
    const Shape face =
        Slab(RoundedRect(5.9f, BoardLength - 0.4f, 0.5f, 3), 0.1f).Move(0, -0.03f, BoardLength / 2 - 0.2f);
    return top.Paint(Palette::Wainscot, Gloss::Plastic) + face.Paint(Palette::Paper) +
           (leg + brace).Mirrored().Paint(Palette::DarkWood);
}

void Desk(Node& root) {
    auto& desk = root.Add<SalatDesk>();
    // Seen from the corner, so that the knife does not hide the food.
    Node& board = AddModel(AddStage(root, -36), "Board", Board, {0, BoardHeight, 1.7});
    desk.deskTransform = board;
    // Food and pointer share one node.
    desk.foodPos = desk.pointer = board.AddChild("Food");
    desk.KnifeParent = board.AddChild("Knife");
    desk.cutPS = {CutBits};
}

void ChoppingKnife(Node& root, KnifeShapes::Kind kind) {
    const bool isGuillotine = kind == KnifeShapes::Kind::Guillotine;
    // The height at which the blade rests, in the holder's units. The holder is scaled, so 3.9
    // comes to about 3.04 outside it.
    const float lift = isGuillotine ? KnifeShapes::GuillotineLift : 3.9f;
    Node& holder = root.AddChild("Holder", {}, {0, -90, 0}).SetLocalScale(0.78f);
    if (isGuillotine) AddModel(holder, "Frame", KnifeShapes::GuillotineFrame);
    KnifeShapes::AddBlade(holder.AddChild("Arm", Vec3::Up * lift), kind);

    AnimationClip cut("Cut", 0.22f);
    // The keys are offsets from the raised rest place. With a lift of 3.9 the blade jumps to 1.95
    // at once, reaches the board at 0.04, stays until 0.07 and is back up at 0.22. Starting
    // halfway makes the cut answer quickly. The track finds its node by name, so "Arm" has to stay
    // the same in both places.
    cut.Move("Arm", {{0, {0, -lift / 2, 0}}, {0.04, {0, -lift, 0}, Ease::InQuad}, {0.07, {0, -lift, 0}}, {0.22, {}}});
    // A free knife tips by 7 degrees on its way up and is straight again at the end. The
    // guillotine's blade runs in a frame and must not tilt.
    if (!isGuillotine) cut.Turn("Arm", {{0.05, {}}, {0.14, {7, 0, 0}}, {0.22, {}}});
    AnimatorController controller;
    // An empty clip, in which the blade simply stays raised until the trigger, and to which the
    // cut returns.
    controller.Add(AnimationClip("Idle").Loop());
    controller.AddTriggered("Cut", cut, "Idle");
    Animator::AddTo(root, controller);
}

void SaladBox(Node& root) {
    BuildFoodTray(root.Add<Salat::FoodBox>());
    // At the top of the view, above the quality bar.
    Node& sign = Ui::WorldBoard(root, "Sign", {0, 11.7, 0}, {1000, 120}, 7.5f);
    Ui::LocalTitle(sign, Ui::Fill(), "hint_salad", 68);
}

void SaladPhase(Node& root) {
    auto& phase = root.Add<SalatPhase>();
    SetUpFoodPhase(phase, "Kitchen/SaladBox", {.height = 3.6f, .pitch = 40, .distance = 29});
    phase.salatDeskPrefab = "Kitchen/Desk";
    phase._phaseProgressBarPrefab = QualityBar;
    root.Add<SalatOrder>();
}

}  // namespace

void Kitchen::RegisterSaladDesk() {
    Resources::RegisterTemplate(CutBits, [](Node& root) {
        // Raised by 1, so that the crumbs don't start inside the board.
        root.SetLocalPosition(Vec3::Up);
        Effects::Crumbs(root, 2.4f, Color::White, 8);
    });
    for (const KnifeShapes::Kind kind : KnifeShapes::AllKinds) {
        Resources::RegisterTemplate("Knives/Salad/" + KnifeShapes::ItemName(kind),
                                    [kind](Node& root) { ChoppingKnife(root, kind); });
    }
    Resources::RegisterTemplate("Kitchen/Desk", Desk);
    Resources::RegisterTemplate("Kitchen/SaladBox", SaladBox);
    Resources::RegisterTemplate("Kitchen/Phases/Salad", SaladPhase);
}
