/*
 * Small building blocks for the reaction scripts: showing, attaching, tweening and throwing nodes.
 * The tween helpers return at once and the caller decides whether to await them, while Throw is a
 * task that runs frame by frame. WhileThere wraps a whole script so that it stops with the
 * customer or the dish.
 */
#include "game/customers/reactions/Staging.h"

#include "game/customers/reactions/DishMainEffect.h"

namespace Staging {
namespace {

/// A task ends with the object that is its first parameter.
Task During(const Node& /*subject*/, Task script) {
    co_await script;
}

Task Nothing() {
    co_return;
}

}  // namespace

void Show(AnyNode prop) {
    if (prop.Get()) prop.Get()->SetActive(true);
}

void Hide(AnyNode prop) {
    if (prop.Get()) prop.Get()->SetActive(false);
}

void Attach(AnyNode prop, Node& anchor) {
    if (!prop.Get()) return;
    prop.Get()->SetParent(anchor);
    prop.Get()->SetLocalPosition({}).SetLocalRotation({});
}

void LetGo(AnyNode prop, const Component& reaction) {
    if (!prop.Get()) return;
    if (DishMainEffect* effect = reaction.Self().GetInParents<DishMainEffect>()) {
        // The effect takes charge of the prop; without an effect above the reaction, the prop
        // simply becomes a root node.
        effect->LetGo(*prop.Get());
    } else {
        prop.Get()->SetParent(nullptr);
    }
}

Tween PopIn(AnyNode prop, float seconds, Vec3 scale) {
    if (prop.Get()) prop.Get()->SetLocalScale(0).SetActive(true);
    return Tween::Scale(prop, scale, seconds);
}

Tween MoveBy(AnyNode node, Vec3 offset, float seconds) {
    // The target is fixed when the call is made, so later movement of the node does not shift it.
    return node.Get() ? Tween::Move(node, node.Get()->Position() + offset, seconds) : Tween();
}

Tween TurnTo(AnyNode node, Vec3 euler, float seconds) {
    return Tween::Rotate(node, euler, seconds, RotateMode::Beyond360);
}

void KnockOff(AnyNode dish) {
    MoveBy(dish, {50, 0, 0}, 3);
    // Two full turns in the three seconds of the slide.
    TurnTo(dish, {0, 0, -720}, 3);
}

Task Throw(Ref<Node> node, Vec3 to, Curve arc, float height, float speed) {
    const Vec3 from = node->Position();
    // At speed 2 the flight lasts half a second. The node is tested every frame because it may
    // vanish while the task is suspended.
    for (float t = 0; t < 1 && node; t += Time::Delta() * speed) {
        node->SetPosition(Vec3::Lerp(from, to, t) + Vec3::Up * arc.Evaluate(t) * height);
        co_await NextFrame();
    }
}

Task WhileThere(AnyNode person, AnyNode dish, Task script) {
    if (!person.Get() || !dish.Get()) return Nothing();
    // The inner wrapper ends the script with the dish, the outer one with the person.
    return During(*person.Get(), During(*dish.Get(), std::move(script)));
}

}  // namespace Staging
