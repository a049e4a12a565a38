#pragma once

#include "engine/Core.h"

/// A spice shaker. Its first child is its mouth.
class SpawnSprinkles : public Component {
public:
    /// Raised after each burst.
    static inline Event<>& OnSpawned = RunStatic<Event<>>();

    void Spawn();
    /// Flies back to the pose in which it was created.
    void ReturnToStart(float seconds);

    Node& SprinklesSpawnPosition() const { return *sprinklesSpawnPosition; }
    Color SprinklesColor() const { return _sprinklesColor; }

    std::vector<Prefab<>> sprinkles;
    int sprinklesForShake = 0;
    float sprinkleRadius = 0;
    /// Of its puff.
    Color _sprinklesColor;

private:
    void OnCreate() override;

    Ref<Node> sprinklesSpawnPosition;
    Vec3 startPosition;
    Quat startRotation;
    Vec3 startScale;
};
