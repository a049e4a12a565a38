#pragma once

#include "engine/Core.h"

class Rigidbody;

/// A tube of crisps that blows its cap off.
class PringlesReaction : public Component {
public:
    void Launch();
    /// Shrinks the burst away, if there is one.
    void Stop();
    Node& FxSpawnPoint() const { return *_fxSpawnPoint; }

    Prefab<> burstEffect;
    Ref<Node> _fxSpawnPoint, _capPushPoint;
    Ref<Rigidbody> _capRigidbody;
    float capPushForce = 100;
    float capPushRadius = 20;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Node> _fx;
};
