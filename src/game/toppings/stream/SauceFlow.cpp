/*
 * Simulates a stream as a chain of particles and draws it as a tube. Each update places the first
 * particle at the nozzle, lets the rest follow one after another, and rebuilds the mesh if some
 * part is thick enough to see. Raycast walks the same chain to find where it lands and marks the
 * particles beyond, which AddRing then draws with no width. SetUp must run first, as it fills the
 * chain and sets the renderer.
 */
#include "game/toppings/stream/SauceFlow.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/toppings/stream/SauceUtility.h"

namespace {

/// A stream thinner than this all along is not worth its triangles.
constexpr float LeastVisibleVolume = 0.002f;

float Wave(float angularSpeed, float amplitude) {
    return float(std::sin(Time::Now() * angularSpeed)) * amplitude;
}

}  // namespace

Vec2 SauceFlow::Shape::GetVertex(int i, float n) const {
    return Math::Mix(shapeDataMin.vertices.at(i), shapeDataMax.vertices.at(i), Math::Clamp01(n));
}

void SauceFlow::SetUp() {
    particles.assign(maxParticles, {});
    renderer = Dress(Self());
    for (const SauceDetailLayer& layer : detailLayers) {
        Self().AddChild("Detail " + layer.name).Add<SauceDetail>().SetLayer(layer);
    }
}

MeshRenderer& SauceFlow::Dress(Node& node) const {
    auto& dressed = node.GetOrAdd<MeshRenderer>();
    dressed.SetMaterial(material);
    dressed.castShadows = shadowCastingMode;
    dressed.receiveShadows = receiveShadows;
    return dressed;
}

void SauceFlow::OnUpdate() {
    if (particles.size() < 2) return;
    MoveNozzleParticle();
    MoveChain();
    uvAnimate += flowSpeed * Time::Delta();

    const auto isVisible = [](const Particle& particle) { return particle.volume > LeastVisibleVolume; };
    renderer->SetEnabled(std::ranges::any_of(particles, isVisible));
    if (renderer->Enabled()) BuildTube(renderer->OwnMesh().Edit());
}

void SauceFlow::MoveNozzleParticle() {
    const Quat wobble = Quat::Euler(Wave(shakingWaveLenght, shakingWave), Wave(shakingWaveLenght + 1, shakingWave), 0);
    const Vec3 push = Self().Rotation() * wobble * Vec3::Forward * flowForce;

    Particle& nozzle = particles.front();
    nozzle.position = Self().Position();
    nozzle.localPosition = Vec3::Zero;
    // Velocity is the offset to the next particle, not a speed. With the valve at 0 it points
    // along gravity, and with maxLength 2 and 20 particles it is 0.1 long.
    nozzle.velocity = Vec3::Lerp(Physics::Gravity.Normalized(), push, valve) * (maxLength / particles.size());
    // The wobble scales with the valve, so a valve at 0 gives no volume. At valve 0.5 and
    // shakingSize 0.2 the volume swings between 0.4 and 0.6.
    nozzle.volume = valve + Wave(shakingSizeLenght, shakingSize) * valve;
}

void SauceFlow::MoveChain() {
    const float share = 1.f / particles.size();
    const Vec3 fall = Physics::Gravity * (gravityMultiplier * share);
    // Volume follows more slowly than position at low values: inertion 0.2 gives 3 * 0.04 - 2 *
    // 0.008 = 0.104.
    const float volumeFollow = Math::SmoothStep(0, 1, inertion);
    // Front to back, so each particle follows a neighbour already moved in this update.
    for (size_t i = 1; i < particles.size(); ++i) {
        const Particle& before = particles[i - 1];
        Particle& particle = particles[i];
        particle.volume = Math::Lerp(particle.volume, before.volume, volumeFollow);
        particle.position = Vec3::Lerp(particle.position, before.position + before.velocity, inertion);
        particle.localPosition = Self().InverseTransformPoint(particle.position);
        // Each link turns a little further towards the fall: with 20 particles the share is 0.05,
        // and the last one keeps about 38% of the nozzle's velocity.
        particle.velocity = Vec3::Lerp(before.velocity, fall, share);
    }
}

void SauceFlow::BuildTube(MeshData& mesh) const {
    const auto linkLength = [this](size_t i) {
        return i == 0 ? 0 : Vec3::Distance(particles[i - 1].localPosition, particles[i].localPosition);
    };
    float length = 0;
    for (size_t i = 0; i < particles.size(); ++i) length += linkLength(i);
    const float twistAngle = twist + Wave(shakingTwistLenght, shakingTwist);

    SauceUtility::ClearTube(mesh);
    float distance = 0;
    Quat frame;
    for (size_t i = 0; i < particles.size(); ++i) {
        const Particle& particle = particles[i];
        distance += linkLength(i);
        const float share = length > 0 ? distance / length : 0;
        // Each ring takes the shortest turn from the one before, so that the tube never flips about its axis.
        if (particle.localPosition != Vec3::Zero) {
            frame = Quat::FromTo(frame * Vec3::Forward, particle.localPosition.Normalized()) * frame;
        }
        AddRing(mesh, particle, frame * Quat::Euler(0, 0, twistAngle * share), share, distance);
    }
    SauceUtility::JoinRings(mesh, int(shapeData.front().shapeDataMin.vertices.size()));
}

void SauceFlow::AddRing(MeshData& mesh, const Particle& particle, Quat frame, float share, float distance) const {
    int begin = 0, end = 0;
    float blend = 0;
    SauceUtility::CalculateTime(int(shapeData.size()), share, begin, end, blend);

    const float radius = flowSize * particle.volume * particle.isNotHit;
    // The first outline sets the count for all, so the others need at least as many vertices or
    // at() throws.
    const int segments = shapeData.front().shapeDataMin.Segments();
    for (int k = 0; k <= segments; ++k) {
        const Vec2 from = shapeData[begin].GetVertex(k, particle.volume);
        const Vec2 to = shapeData[end].GetVertex(k, particle.volume);
        const Vec3 outwards = frame * Vec3(Math::Mix(from, to, blend), 0);
        mesh.positions.push_back(particle.localPosition + outwards * radius);
        mesh.normals.push_back(outwards);
        mesh.uvs.push_back({float(k) / segments, uvAnimate - distance});
    }
}

bool SauceFlow::Raycast(FlowRaycastHit& hit, LayerMask mask) {
    hit = {.flow = this};
    for (size_t i = 0; i < particles.size(); ++i) {
        Particle& particle = particles[i];
        // Set before this particle's own link is tested, so the one just past the surface keeps
        // its width and the tube reaches the landing. The loop runs on after a hit to mark the
        // rest.
        particle.isNotHit = hit.isHit ? 0 : 1;
        if (i == 0 || hit.isHit) continue;

        const Vec3 from = particles[i - 1].position;
        const Vec3 link = particle.position - from;
        if (link == Vec3::Zero) continue;
        if (const auto landing = Physics::Raycast({from, link.Normalized()}, link.Length(), mask)) {
            hit.isHit = true;
            hit.hitPoint = landing->point;
            hit.hitNormal = landing->normal;
            hit.collider = landing->collider;
            hit.particle = particle;
        }
    }
    return hit.isHit;
}
