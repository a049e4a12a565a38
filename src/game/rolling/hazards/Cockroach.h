#pragma once

#include "game/rolling/hazards/ComplexRollingObject.h"

class PathFollower;
class ScenePath;

/// An obstacle whose pieces are cockroaches that run along paths, two on each, in alternate directions.
class Cockroach : public ComplexRollingObject {
public:
    /// The number of paths.
    int count = 1;
    /// Carries a `RollingCockroach` below it.
    Prefab<PathFollower> runnerPrefab;
    Prefab<ScenePath> pathPrefab;
    /// The spacing of the paths along the track.
    float pathOffset = 1;
    /// A runner is faster than its template by up to this share.
    float randomizeSpeed = 0;
    /// The most real seconds between two paths.
    float randomizeTime = 0;

private:
    void OnStart() override;
    Task Spawning();
    PathFollower& SpawnRunner(ScenePath& path, float direction);
};
