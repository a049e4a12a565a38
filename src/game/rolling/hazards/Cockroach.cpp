/*
 * Spawns the paths one after another, each with its runners, as a task that spreads the work over
 * time. Runners join the obstacle's pieces as they appear, so the group grows while the track is
 * already in play.
 */
#include "game/rolling/hazards/Cockroach.h"

#include "game/rolling/hazards/PathFollower.h"
#include "game/rolling/hazards/RollingCockroach.h"

namespace {

constexpr int RunnersPerPath = 2;
constexpr float SpawnSeconds = 0.1f;
constexpr float RunnerSpacing = 0.5f;

}  // namespace

void Cockroach::OnStart() {
    ComplexRollingObject::OnStart();
    StartTask(Spawning());
}

Task Cockroach::Spawning() {
    for (int i = 0; i < count; ++i) {
        const Ref<ScenePath> path = Instantiate(pathPrefab, Self());
        path->Self().Translate(Vec3::Forward * (pathOffset * i));
        for (int j = 0; j < RunnersPerPath; ++j) {
            const Ref<PathFollower> runner = SpawnRunner(*path, i % 2 == 0 ? 1 : -1);
            co_await WaitReal(SpawnSeconds);
            // The runner is made after the start, so it is added to the pieces by hand.
            RegisterRollingObject(*runner->Self().GetInChildren<RollingCockroach>());
            // Set after the wait, this overrides any distance covered meanwhile: the first runner
            // goes to 0, the second to 0.5.
            runner->distanceTravelled = j * RunnerSpacing;
        }
        co_await WaitReal(Random().Range(0, randomizeTime));
    }
}

PathFollower& Cockroach::SpawnRunner(ScenePath& path, float direction) {
    PathFollower& runner = Instantiate(runnerPrefab, Self());
    runner.path = path;
    // A speed of 5 with a share of 0.2 becomes 5 to 6, negated on odd paths.
    runner.speed *= Random().Range(1, randomizeSpeed + 1) * direction;
    runner.Self().SetLocalScale({1, 1, direction});
    runner.Self().SetRotation(Quat::Euler(180, 90, 0) * runner.Self().Rotation());
    return runner;
}
