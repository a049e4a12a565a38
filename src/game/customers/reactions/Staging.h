#pragma once

#include "engine/Core.h"

/// The moves that the reaction scripts share. An absent node is passed over.
namespace Staging {

/// How long most things take to grow in or shrink away.
constexpr float PopSeconds = 0.3f;

void Show(AnyNode prop);
void Hide(AnyNode prop);
/// Puts a prop at an anchor's pose and makes it the anchor's child.
void Attach(AnyNode prop, Node& anchor);
/// Throws a prop of the reaction out into the scene, where it keeps its pose until the effect that holds the reaction
/// is killed with the order.
void LetGo(AnyNode prop, const Component& reaction);
/// Sets a prop's scale to zero, shows it and grows it to `scale`.
Tween PopIn(AnyNode prop, float seconds = PopSeconds, Vec3 scale = Vec3::One);
/// By an offset along the world's axes.
Tween MoveBy(AnyNode node, Vec3 offset, float seconds);
/// To absolute Euler angles, however many turns that takes.
Tween TurnTo(AnyNode node, Vec3 euler, float seconds);
/// Sends the dish spinning off the counter, past the camera.
void KnockOff(AnyNode dish);
/// Throws a node along a line, lifted by `arc` times `height`, at `speed` flights a second.
Task Throw(Ref<Node> node, Vec3 to, Curve arc, float height, float speed);

/// Plays a script, and ends it quietly as soon as the customer or the dish is gone.
Task WhileThere(AnyNode person, AnyNode dish, Task script);

}  // namespace Staging
