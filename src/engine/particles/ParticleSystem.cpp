/*
 * Steps emission and ageing once a frame and hands the living particles to the drawing code.
 * `Play` only sets flags; the next `Simulate` sets the clock, prewarms if asked, ages what exists
 * and then emits for the step. Steady emission, bursts and `Emit` all end in `Spawn`, which
 * enforces `maxParticles` and fixes each particle's values in the space it will live in.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/RunStatic.h"
#include "engine/flow/Time.h"
#include "engine/particles/ParticleDrawing.h"
#include "engine/scene/Node.h"

namespace {

/// Its multiples fill the range from 0 to 1 more evenly than those of any other number.
constexpr float GoldenRatio = 0.618034f;
constexpr float PrewarmStep = 0.1f;
// Keeps run lengths above zero, as the loop in `RunEmission` subtracts them until the time fits
// and would never end with 0.
constexpr float ShortestTime = 0.01f;

Rng& seeds = RunStatic<Rng>();

}  // namespace

void ParticleSystem::Play(bool withChildren) {
    Apply(withChildren, [](ParticleSystem& system) {
        if (system.playing) return;
        system.playing = system.starting = system.hasRun = true;
        system.owed = 0;
        system.lastPosition.reset();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    Apply(withChildren, [](ParticleSystem& system) { system.playing = system.starting = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    Apply(withChildren, [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Restart(bool withChildren) {
    Stop(withChildren);
    Clear(withChildren);
    Play(withChildren);
}

void ParticleSystem::Emit(int count) {
    const Vec2 first{rng.Value(), rng.Value()};
    for (int i = 0; i < count; ++i) {
        Spawn(0, {}, {Math::Repeat(first.x + float(i) / count, 1), Math::Repeat(first.y + i * GoldenRatio, 1)});
    }
}

void ParticleSystem::Simulate(float seconds) {
    // The flag is cleared before prewarming because that calls `Simulate` again, which would
    // otherwise start over without end. A longest lifetime of 1 takes about ten steps of 0.1.
    if (std::exchange(starting, false)) {
        time = -startDelay;
        if (prewarm && loop) {
            for (float warmed = 0; warmed < startLifetime.max; warmed += PrewarmStep) Simulate(PrewarmStep);
        }
    }
    // Ageing comes before emission, since `Spawn` already gives newborns their age at the end of
    // this step.
    Age(seconds);
    if (playing && seconds > 0) RunEmission(seconds);
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (playing || !particles.empty()) return true;
    return withChildren && std::ranges::any_of(Self().GetAllInChildren<ParticleSystem>(),
                                               [](const auto& system) { return system->IsAlive(false); });
}

Vec3 ParticleSystem::ParticlePosition(int index) const {
    return ParticlesToWorld().Point(particles.at(index).Position(drag, sway));
}

// Stopping comes first because `OnEnable` may already have started the effect.
ParticleSystem& ParticleSystem::OnDemand() {
    Stop();
    return ForEach([](ParticleSystem& system) { system.playOnEnable = system.destroyWhenDone = false; });
}

ParticleSystem& ParticleSystem::ForEach(const std::function<void(ParticleSystem&)>& change) {
    for (const auto& system : Self().GetAllInChildren<ParticleSystem>(Inactive::Include)) change(*system);
    return *this;
}

void ParticleSystem::Submit(DrawList& list) {
    if (particles.empty() || !SharedMaterial()) return;
    if (mesh) return ParticleDrawing::AddMeshes(list, *this, particles, ParticlesToWorld());
    ParticleDrawing::AddSprites(list, *this, particles, ParticlesToWorld());
}

void ParticleSystem::OnCreate() {
    rng = Rng(seeds.Next());
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
    Stop(false);
    Clear(false);
}

// A stopped system is still stepped until its last particle dies. `hasRun` keeps one that has not
// been played yet from counting as done.
void ParticleSystem::OnLateUpdate() {
    if (IsAlive(false)) Simulate(realTime ? Time::RealDelta() : Time::Delta());
    if (destroyWhenDone && hasRun && !IsAlive()) Destroy(this);
}

void ParticleSystem::Apply(bool withChildren, const std::function<void(ParticleSystem&)>& change) {
    if (!withChildren) return change(*this);
    ForEach(change);
}

void ParticleSystem::Age(float seconds) {
    for (Particle& particle : particles) particle.age += seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmission(float seconds) {
    const DVec3 position = Self().WorldMatrix().origin;
    // The first step after `Play` has no earlier position and so no travel. The position is also
    // noted during the start delay, so movement in that time gives birth to nothing later.
    const Vec3 travel = (position - lastPosition.value_or(position)).ToVec3();
    lastPosition = position;

    const float runLength = Math::Max(duration, ShortestTime);
    const float from = time;
    time += seconds;
    if (time <= 0) return;
    if (emission) {
        // Only the part of the step inside the run counts. From -0.1 to 0.2 that is 0.2 seconds;
        // without looping, from 0.9 to 1.2 in a run of 1 it is 0.1.
        EmitSteadily((loop ? time : Math::Min(time, runLength)) - Math::Max(from, 0), travel);
        EmitBursts(from, time);
    }
    // One long step may cross several runs, and bursts are checked again for each. With a run of 1
    // and a time of 2.3, the passes cover 0 to 1.3 and then 0 to 0.3.
    while (loop && time > runLength) {
        time -= runLength;
        if (emission) EmitBursts(0, time);
    }
    if (time > runLength) playing = false;
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& burst : bursts) {
        // The start is included and the end is not, so a burst on the border of two steps fires
        // once, and one at 0 fires in the first step.
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
}

void ParticleSystem::EmitSteadily(float seconds, Vec3 travel) {
    const float due = rate * seconds + rateOverDistance * travel.Length();
    // The cap limits the backlog after a long step or a jump. What is left below 1 carries over to
    // the next step.
    owed = Math::Min(owed + due, float(maxParticles));
    while (owed >= 1) {
        owed -= 1;
        // Spread over the step and the way travelled, so that a fast emitter leaves no clumps.
        const float ago = Math::InverseLerp(0, due, owed);
        // The oldest is born first, which keeps the list in order. With 0.5 owed, a rate of 10 and
        // a step of 0.25, `due` is 2.5 and `owed` goes 3, 2, 1, 0, giving ages of 0.2, 0.1 and 0.
        Spawn(ago * seconds, travel * ago, {rng.Value(), rng.Value()});
    }
}

// At the limit the birth is dropped, not postponed. Gravity is turned into the node's space as it
// stands at birth; world space overwrites that below, and only there does `lag` matter.
void ParticleSystem::Spawn(float age, Vec3 lag, Vec2 spread) {
    if (ParticleCount() >= maxParticles) return;
    const Affine toWorld = Self().WorldMatrix();
    const auto [position, direction] = shape.Pick(rng, spread);
    Particle particle{
        .age = age,
        .lifetime = Math::Max(startLifetime.Pick(rng), ShortestTime),
        .start = position,
        .velocity = direction * startSpeed.Pick(rng) + startVelocity,
        .acceleration = Self().Rotation().Inverse() * Vec3::Down * gravity,
        .frame = Quat::Identity,
        .size = startSize.Pick(rng),
        .rotation = startRotation.Pick(rng),
        .spin = spin.Pick(rng),
        .flutter = flutter.Pick(rng),
        .variation = rng.Value(),
        .color = tints.empty() ? startColor : startColor * rng.Pick(tints),
    };
    if (space == ParticleSpace::World) {
        // The anchor may move only while there are no particles, because the starts of all living
        // ones are measured from it.
        if (particles.empty()) anchor = toWorld.origin;
        particle.scale = ParticleDrawing::EvenScale(toWorld);
        particle.frame = Self().Rotation();
        particle.start = (toWorld.origin - anchor).ToVec3() + toWorld.Vector(position) - lag;
        particle.velocity = toWorld.Vector(particle.velocity);
        particle.acceleration = Vec3::Down * (gravity * particle.scale);
    }
    particles.push_back(particle);
}

Affine ParticleSystem::ParticlesToWorld() const {
    return space == ParticleSpace::World ? Affine{.origin = anchor} : Self().WorldMatrix();
}
