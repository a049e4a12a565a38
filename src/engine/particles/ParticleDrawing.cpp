/*
 * Turns particles into draw commands, either as one batch of quads or as a mesh for each particle.
 * Both paths work out position and size from the particle's age, so nothing is kept between
 * frames. Sprites are spanned by axes taken from the eye, the birth frame or the velocity, while
 * meshes get a full transform. A particle's lifetime must not be zero, since its age is divided by
 * it.
 */
#include "engine/particles/ParticleDrawing.h"

#include <bit>

#include "engine/render/DrawList.h"

namespace {

/// Two unit vectors that span a sprite.
struct SpriteAxes {
    Vec3 right, up;

    SpriteAxes Turned(float degrees) const {
        const Vec2 turn = Vec2::Polar(degrees);
        // The new up is the new right turned a further quarter, so the pair stays perpendicular.
        return {right * turn.x + up * turn.y, up * turn.x - right * turn.y};
    }
};

/// A fluttering sprite seen edge on is this much darker.
constexpr float EdgeOnShade = 0.3f;

// Leaves out the scale of the system's own transform, which AddSprites multiplies in and AddMeshes
// gets through `toWorld`.
float SizeNow(const ParticleSystem& system, const Particle& particle) {
    return particle.size * particle.scale * system.sizeOverLife.Evaluate(particle.age / particle.lifetime);
}

float AngleNow(const Particle& particle) {
    return particle.rotation + particle.spin * particle.age;
}

/// Half the sprite's width and height, as vectors in the world.
SpriteAxes HalfExtents(const ParticleSystem& system, const Particle& particle, const Affine& toWorld,
                       const SpriteAxes& view, float width) {
    float height = width * system.aspect;
    SpriteAxes axes = view;
    if (system.facing == ParticleFacing::Flat) {
        axes = {toWorld.Vector(particle.frame * Vec3::Right).Normalized(),
                toWorld.Vector(particle.frame * Vec3::Forward).Normalized()};
    }
    if (system.facing == ParticleFacing::Stretched) {
        const Vec3 velocity = toWorld.Vector(particle.Velocity(system.drag));
        const Vec2 onScreen{Vec3::Dot(velocity, view.right), Vec3::Dot(velocity, view.up)};
        // Points the sprite's up along its motion on screen: moving right gives atan2(-1, 0), or
        // -90 degrees, which swings up over to the right. The particle's rotation and spin play no
        // part here.
        axes = view.Turned(std::atan2(-onScreen.x, onScreen.y) * Math::RadToDeg);
        height += onScreen.Length() * system.stretch;
    } else {
        axes = axes.Turned(AngleNow(particle));
    }
    return {axes.right * (width / 2), axes.up * (height / 2)};
}

}  // namespace

float ParticleDrawing::EvenScale(const Affine& transform) {
    return (transform.right.Length() + transform.up.Length()) / 2;
}

void ParticleDrawing::AddSprites(DrawList& list, const ParticleSystem& system, std::span<const Particle> particles,
                                 const Affine& toWorld) {
    const Quat eye = list.EyeRotation();
    const SpriteAxes view{eye * Vec3::Right, eye * Vec3::Up};
    // Subtracting in double precision before narrowing keeps detail far from the world's origin.
    // The quads are built relative to `toWorld.origin`, which SetTransform supplies again at the
    // end.
    const Vec3 eyePosition = (DVec3::From(list.EyePosition()) - toWorld.origin).ToVec3();
    const float scale = EvenScale(toWorld);

    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(particles.size() * 4);
    indices.reserve(particles.size() * 6);
    for (const Particle& particle : particles) {
        Vec3 centre = toWorld.Vector(particle.Position(system.drag, system.sway));
        centre += (eyePosition - centre).Normalized() * (system.cameraOffset * scale * particle.scale);
        auto [right, up] = HalfExtents(system, particle, toWorld, view, SizeNow(system, particle) * scale);
        Color color = particle.color * system.colorOverLife.Evaluate(particle.age / particle.lifetime);
        if (particle.flutter != 0) {
            // At 60 degrees the sprite has half its width and is darkened by 0.15. Past 90 degrees
            // the width turns negative, which mirrors the image.
            const float openness = Math::CosDeg(particle.flutter * particle.age + particle.variation * 360);
            right *= openness;
            color = color.Darker(EdgeOnShade * (1 - std::abs(openness)));
        }
        const Pixel pixel = Pixel::From(color);
        const auto first = std::uint32_t(vertices.size());
        // QuadIndices refers to the corners by position, so their order here must stay in step
        // with it.
        vertices.push_back({centre - right - up, {0, 0}, pixel});
        vertices.push_back({centre - right + up, {0, 1}, pixel});
        vertices.push_back({centre + right + up, {1, 1}, pixel});
        vertices.push_back({centre + right - up, {1, 0}, pixel});
        for (std::uint32_t corner : QuadIndices) indices.push_back(first + corner);
    }
    list.SetTransform({.origin = toWorld.origin});
    list.AddTriangles(system.SharedMaterial(), vertices, indices);
}

void ParticleDrawing::AddMeshes(DrawList& list, const ParticleSystem& system, std::span<const Particle> particles,
                                const Affine& toWorld) {
    const std::span materials(system.SharedMaterials());
    for (const Particle& particle : particles) {
        // Seeding from the particle's own variation gives it the same axis and material in every
        // frame. The axis is drawn first, and swapping the two draws would change both.
        Rng own(std::bit_cast<std::uint32_t>(particle.variation));
        const Quat rotation = particle.frame * Quat::AngleAxis(AngleNow(particle), own.OnSphere());
        const Affine pose =
            Affine::TRS(particle.Position(system.drag, system.sway), rotation, Vec3::All(SizeNow(system, particle)));
        list.AddMesh(system.mesh, materials.subspan(own.Int(0, int(materials.size())), 1), toWorld * pose);
    }
}
