/*
 * Draws a stream as a tube mesh through a trail of drops, newest first. Each update moves the
 * drops, emits one if it is due, removes the oldest beyond the limit and rebuilds the whole mesh,
 * with one ring for each drop and triangles between neighbouring rings. At least one shape is
 * required, because the first one sets the number of points in a ring.
 */
#include "game/kitchen/waterfall/Waterfall.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"

Waterfall::ShapePair Waterfall::GetBetweenShapes(float nV) const {
    // With 3 shapes, 0.75 gives position 1.5 and the pair 1 and 2, blended by 0.5. At 1 the pair
    // is still 1 and 2, now blended by 1. A single shape gives the pair 0 and 0.
    const int last = int(shapeData.size()) - 1;
    const float position = Math::Clamp01(nV) * float(last);
    const int end = std::min(int(position) + 1, last);
    return {std::max(end - 1, 0), end, position};
}

void Waterfall::OnStart() {
    MeshRenderer::AddTo(Self(), Mesh::Create(), material);
}

void Waterfall::OnUpdate() {
    const float seconds = Time::Delta() * flowSpeedSimulate;
    for (size_t i = 0; i < particles.size(); ++i) {
        // The newest drop is held back until another is put before it, which keeps the start of
        // the tube at the node. It ages all the same.
        if (i > 0) Fly(particles[i], seconds);
        particles[i].lifetime += seconds;
    }
    if (isActive && Time::Now() - lastTimeSpawn > density) Emit();
    // Removing one is enough, since an update adds at most one.
    if (particles.size() > MostParticles) particles.pop_back();
    if (particles.size() < 2) return;
    uvAnimate += uvSpeed * seconds;
    BuildTube();
}

void Waterfall::Fly(Particle& particle, float seconds) const {
    // Both tracks advance by the same velocity, but this one is kept in the node's space and so is
    // carried along when the node moves.
    particle.localSimultaionPosition += Self().InverseTransformDirection(particle.velocity) * seconds;
    particle.globalSimultaionPosition += particle.velocity * seconds;
    particle.velocity += Physics::Gravity * seconds;
    const Vec3 falling = Self().InverseTransformPoint(particle.globalSimultaionPosition);
    // With an influenceTime of 2, a drop aged 0.5 is a quarter of the way to free fall. Zero means
    // free fall at once and avoids the division.
    const float freedom = influenceTime > 0 ? particle.lifetime / influenceTime : 1;
    particle.localPosition = Vec3::Lerp(particle.localSimultaionPosition, falling, freedom);
}

void Waterfall::Emit() {
    const double now = lastTimeSpawn = Time::Now();
    const double simulated = now * flowSpeedSimulate;
    // The second frequency is one higher, so that the two axes do not swing in step.
    const Vec3 wobble{std::sin(simulated * shakingWaveLenght), std::sin(simulated * (shakingWaveLenght + 1)), 0};
    const Vec3 direction = Self().Rotation() * Quat::Euler(wobble * shakingWave) * Vec3::Forward;
    Particle drop;
    drop.velocity = direction * (flowForce * valve);
    drop.globalSimultaionPosition = Self().Position();
    // With the valve at 0.5 and shakingSize at 0.2, the size swings between 0.4 and 0.6; a shut
    // valve gives 0.
    drop.size = valve + float(std::sin(now * shakingSizeLenght)) * shakingSize * valve;
    particles.insert(particles.begin(), drop);
}

void Waterfall::BuildTube() {
    std::vector<float> distances{0};
    for (size_t j = 1; j < particles.size(); ++j) {
        distances.push_back(distances.back() +
                            Vec3::Distance(particles[j].localPosition, particles[j - 1].localPosition));
    }
    MeshData mesh;
    for (size_t j = 0; j < particles.size(); ++j) {
        // The place along the tube is a share of its length, not of the drop count, so uneven gaps
        // between drops do not bunch up the twist or the shapes.
        AddRing(mesh, particles[j], Math::InverseLerp(0, distances.back(), distances[j]), uvAnimate - distances[j]);
    }
    // The indices hold only if AddRing adds exactly this many points, so the vertex count has to
    // be one more than Segments().
    const auto ringSize = uint32_t(shapeData.front().shapeDataMin.vertices.size());
    for (uint32_t j = 0; j + 1 < particles.size(); ++j) {
        for (uint32_t k = 0; k + 1 < ringSize; ++k) {
            // In rings of 5 points, j = 1 and k = 2 give a = 7 and b = 12, the same point on the
            // next ring.
            const uint32_t a = j * ringSize + k, b = a + ringSize;
            mesh.indices.insert(mesh.indices.end(), {a + 1, b, a, a + 1, b + 1, b});
        }
    }
    Self().Require<MeshRenderer>().mesh->SetData(std::move(mesh));
}

void Waterfall::AddRing(MeshData& mesh, const Particle& particle, float along, float v) const {
    const Quat frame = Quat::LookRotation(particle.localPosition) * Quat::AngleAxis(twist * along, Vec3::Forward);
    const ShapePair pair = GetBetweenShapes(along);
    const int sides = shapeData.front().shapeDataMin.Segments();
    // The extra point at the end gives the seam its own u of 1. If it shared the first point's 0,
    // the texture would run backwards across the last face.
    for (int k = 0; k <= sides; ++k) {
        const Vec2 point = Vec2::Lerp(shapeData[pair.begin].GetVertex(k, particle.size),
                                      shapeData[pair.end].GetVertex(k, particle.size), pair.result - float(pair.begin));
        const Vec3 outwards = frame * Vec3{point, 0};
        mesh.positions.push_back(particle.localPosition + outwards * (flowSize * particle.size));
        mesh.normals.push_back(outwards.Normalized());
        mesh.uvs.emplace_back(float(k) / float(sides), v);
    }
}
