#pragma once

class btCollisionDispatcher;
struct btBroadphasePair;
struct btDispatcherInfo;

/// Bullet's near callback, preceded by cheap tests that drop pairs which cannot touch. In a heap of capsules nine
/// pairs in ten are such, and each would otherwise keep a contact manifold that is refreshed and sorted every step.
void CollideIfClose(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
