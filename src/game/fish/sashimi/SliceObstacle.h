#pragma once

#include "engine/Core.h"

class Animator;
class SlicePlayer;

/// Something on a slab that the knife should pass over. Cut through it or under it, and the dish loses points.
class SliceObstacle : public Component {
public:
    int _obstacleInfluence = 5;
    Prefab<> _deathParticlePrefab;
    /// In seconds, for riding on a strip.
    float _smoothTimeToTarget = 0.05f;
    Ref<Animator> _animator;
    /// The limits of the zone in which the knife hits it.
    Ref<Node> _minY, _maxY, _minZ, _maxZ;

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void Judge();
    void Penalise();
    void RideOnStrip();

    bool IsPositionOverKnife() const;
    bool IsPositionPassed() const;
    bool IsInSliceZPosition() const;
    bool IsInSliceYPosition() const;
    bool IsInSlicePosition() const { return IsInSliceZPosition() && IsInSliceYPosition(); }

    Ref<SlicePlayer> _slicePlayer;
    Ref<Node> _targetPosition;
    Ref<Node> _knifeTransform;
    Vec3 _velocity;
    bool _isPassed = false;
};
