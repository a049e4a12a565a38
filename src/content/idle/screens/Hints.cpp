/*
 * Builds the card, hand and arrow of the tutorials. Bob moves a picture around zero, so the place
 * is set on a parent node that the loop leaves alone.
 */
#include "content/idle/screens/Hints.h"

#include "engine/animation/Animator.h"

using namespace Ui;

namespace {

void Bob(Node& node, Vec3 reach) {
    Animator::AddTo(node, AnimationClip("Bob", 0.9f).Move("", {{0, {}}, {0.45, reach}, {0.9, {}}}).Loop());
}

}  // namespace

Node& Hints::Card(AnyNode parent, float fromTop, std::string key) {
    UiImage& card = Panel(parent, At(Anchor::Top, {0, -fromTop}, {940, 250}));
    card.raycastTarget = false;
    Picture(card, At(Anchor::Left, {115, 8}, 150), "sushi");
    LocalLabel(card, Fill({210, 34, 40, 20}), std::move(key), 50);
    return card.Self();
}

Node& Hints::TappingHand(AnyNode parent, Vec2 offset, float lean) {
    Node& target = Group(parent, "Finger", Sized(0));
    // The lean is on the parent, so it turns the stroke too: at 180 degrees, {14, -34} becomes
    // {-14, 34}.
    Bob(PointingHand(Group(target, "Tip", At(offset, 0)).SetLocalEuler({0, 0, lean})).Self(), {14, -34, 0});
    return target;
}

void Hints::ArrowUpAt(AnyNode parent, Vec2 point) {
    // Y is negated because it counts downwards here; the extra 70 keeps the arrow, 130 tall, below
    // the point.
    Node& arrow = Group(parent, "Arrow", At(Anchor::TopLeft, {point.x, -point.y - 70}, 0));
    Bob(Picture(arrow, Sized(130), "upgrade", UiColor::Gold).Self(), {0, -26, 0});
}
