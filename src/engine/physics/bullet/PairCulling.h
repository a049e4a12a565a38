#pragma once

class btCollisionDispatcher;
struct btBroadphasePair;
struct btDispatcherInfo;

/// Bullet's near callback, preceded by cheap tests that drop pairs which cannot touch: boxes apart, capsule cores too
/// far apart, or a plane between two simple shapes. In a heap of capsules nine pairs in ten are such, and so are most
/// of those that the large boxes of turned walls make with the pieces in a bowl. Each would otherwise be searched for
/// a contact and keep a manifold that is refreshed and sorted every step.
void CollideIfClose(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
