/*
 * Sets up short-lived particle effects, each starting from `Effects::Burst` and then shaping its
 * motion, size and colour. Helpers fill in shared settings and later lines override them, so the
 * order of calls matters. Extra layers go on child nodes, while the main system sits on the given
 * node and is returned for further tuning. Distances, sizes and gravity are in proportion to
 * `size`, so an effect keeps its look at different scales.
 */
#include "content/kit/Effects.h"

#include "engine/scene/Node.h"

namespace {

using Sprite = ParticleSprite;

constexpr ParticleRange AnyAngle{0, 360};

/// Particles that slow down under `drag` and come to rest between the two distances.
void Throw(ParticleSystem& system, float nearest, float farthest, float drag) {
    system.drag = drag;
    // Under steady drag a particle travels its starting speed divided by the drag. To stop 0.65
    // away with a drag of 6 it must therefore start at 3.9. Gravity, where set, adds to this path.
    system.startSpeed = {nearest * drag, farthest * drag};
}

// The common base for dust, poofs and smoke. It leaves the shape, speed and starting size to the
// caller.
ParticleSystem& Clouds(Node& node, float size, int count, Color color) {
    auto& clouds = Effects::Burst(node, Sprite::Puff, count, color);
    clouds.startLifetime = {0.45, 0.75};
    clouds.startRotation = {-35, 35};
    clouds.spin = {-50, 50};
    // Negative, so the puffs drift upwards.
    clouds.gravity = -size * 1.5f;
    clouds.sizeOverLife = {{0, 0.35}, {0.2, 1}, {0.55, 0.85}, {1, 0}};
    clouds.colorOverLife = Effects::Fade(0, 0.7f);
    clouds.cameraOffset = size * 0.2f;
    return clouds;
}

ParticleSystem& SpreadingRing(Node& node, float size, Color color) {
    auto& ring = Effects::Burst(node, Sprite::Ring, 1, color);
    ring.startLifetime = 0.4;
    // `size` is a radius and the particle's size a full width, hence the doubling.
    ring.startSize = size * 2;
    ring.sizeOverLife = {{0, 0.25}, {0.35, 0.8}, {1, 1}};
    ring.colorOverLife = Effects::Fade(0, 0.3f);
    return ring;
}

void AddFlash(Node& parent, float size, Color color) {
    // Has its own child node because the parent already carries the effect's main system.
    auto& flash = Effects::Burst(parent.AddChild("Flash"), Sprite::Glow, 1, color);
    flash.startLifetime = 0.25;
    flash.startSize = size * 2;
    flash.sizeOverLife = {{0, 0.5}, {0.3, 1}, {1, 1.1}};
    flash.colorOverLife = Effects::Fade(0, 0.2f);
}

void AddStreaks(Node& parent, float size, Color color) {
    auto& streaks = Effects::Burst(parent.AddChild("Streaks"), Sprite::Streak, 14, color);
    // A strong drag and short life make the streaks shoot out and stop, a little beyond the main
    // particles.
    Throw(streaks, size * 0.9f, size * 1.4f, 7);
    streaks.facing = ParticleFacing::Stretched;
    streaks.startLifetime = {0.25, 0.4};
    streaks.startSize = size * 0.08f;
    streaks.aspect = 2;
    streaks.stretch = 0.08f;
    streaks.colorOverLife = Effects::Fade(0.1f, 0.6f);
}

/// Up in a fan and down again within about `seconds`, peaking near `height`.
void Toss(ParticleSystem& system, float degrees, float height, float seconds) {
    // Follows from a throw straight up that lands after `seconds`. A height of 1 in 0.6 seconds
    // needs a speed of 6.7 and a gravity of 22.2, which peaks at 6.7 squared over twice 22.2, or
    // 1.
    const float speed = 4 * height / seconds;
    system.shape = ParticleShape::Cone(degrees, height * 0.12f);
    // Peak height goes with the square of speed, so these factors spread the peaks from about 0.42
    // to 1.21 of `height`.
    system.startSpeed = {speed * 0.65f, speed * 1.1f};
    system.gravity = 2 * speed / seconds;
    system.startLifetime = {seconds * 0.75f, seconds};
}

}  // namespace

ParticleSystem& Effects::DustPuff(Node& node, float size, Color color) {
    // `Clouds` comes first; the lines after it supply what it leaves open.
    auto& dust = Clouds(node, size, 12, color);
    dust.shape = ParticleShape::Ring(size * 0.45f, 10);
    Throw(dust, size * 0.35f, size * 0.65f, 6);
    dust.startSize = {size * 0.45f, size * 0.7f};
    return dust;
}

ParticleSystem& Effects::LandingRing(Node& node, float size, Color color) {
    // The ring is the main system here and the dust a child, so a caller tuning the result changes
    // the ring alone.
    auto& ring = SpreadingRing(node, size * 1.15f, color);
    ring.facing = ParticleFacing::Flat;
    ring.cameraOffset = size * 0.05f;
    auto& dust = DustPuff(node.AddChild("Dust"), size, color);
    // Starts the dust further out than `DustPuff` does and, with the smaller sizes below, keeps it
    // low round the edge. The throw set by `DustPuff` still applies.
    dust.shape.radius = size * 0.6f;
    dust.startSize = {size * 0.18f, size * 0.34f};
    dust.sortingOrder = 1;
    return ring;
}

ParticleSystem& Effects::Poof(Node& node, float size, Color color) {
    auto& clouds = Clouds(node, size, 16, color);
    clouds.shape = ParticleShape::Sphere(size * 0.3f);
    Throw(clouds, size * 0.3f, size * 0.65f, 7);
    clouds.startSize = {size * 0.55f, size * 0.95f};
    // Goes on a child, so changes made to the returned clouds, as in `Explosion`, leave the
    // streaks alone.
    AddStreaks(node, size, color);
    return clouds;
}

ParticleSystem& Effects::SparkleBurst(Node& node, float size, Color color) {
    auto& sparkles = Burst(node, Sprite::Sparkle, 14, color);
    Throw(sparkles, size * 0.75f, size * 1.2f, 6);
    sparkles.startLifetime = {0.45, 0.85};
    sparkles.startSize = {size * 0.3f, size * 0.6f};
    sparkles.sizeOverLife = Pop();
    sparkles.spin = {-60, 60};
    // A second layer of smaller, paler sparkles with a wider spread of distances, which fills in
    // the burst.
    auto& glints = Burst(node.AddChild("Glints"), Sprite::Sparkle, 8, color.Lighter(0.85f));
    Throw(glints, size * 0.4f, size * 1.2f, 5);
    glints.startLifetime = {0.4, 0.8};
    glints.startSize = {size * 0.2f, size * 0.35f};
    glints.sizeOverLife = Pop();
    return sparkles;
}

ParticleSystem& Effects::StarBurst(Node& node, float size, Color color) {
    auto& stars = Burst(node, Sprite::Star, 12, color);
    Throw(stars, size * 0.8f, size * 1.25f, 5);
    // Pulls the stars down once drag has spent their throw; with a drag of 5 the fall levels off
    // at 0.3 of `size` a second.
    stars.gravity = size * 1.5f;
    stars.startLifetime = {0.6, 0.95};
    stars.startSize = {size * 0.22f, size * 0.42f};
    stars.startRotation = {-30, 30};
    stars.spin = {-200, 200};
    stars.sizeOverLife = Pop();
    stars.sortingOrder = 1;
    AddFlash(node, size, color.Lighter(0.7f));
    AddStreaks(node, size, color.Lighter(0.8f));
    SpreadingRing(node.AddChild("Ring"), size * 0.9f, color.Lighter(0.7f));
    return stars;
}

ParticleSystem& Effects::Confetti(Node& node, float size, int count) {
    auto& paper = Burst(node, Sprite::Paper, count);
    paper.tints = {Palette::Red, Palette::Gold, Palette::Go, Palette::Sky, Palette::Pink, Palette::Purple};
    paper.shape = ParticleShape::Cone(42, size * 0.1f);
    Throw(paper, size * 0.7f, size * 2, 3.5f);
    // Against a drag of 3.5 this settles into a fall of about 0.63 of `size` a second, slow enough
    // for the long lifetimes to show the flutter.
    paper.gravity = size * 2.2f;
    paper.sway = size * 0.06f;
    paper.startLifetime = {1.8, 2.6};
    paper.startSize = {size * 0.06f, size * 0.09f};
    paper.aspect = 1.6f;
    paper.startRotation = AnyAngle;
    paper.spin = {-220, 220};
    paper.flutter = {350, 800};
    paper.sizeOverLife = {{0, 0.5}, {0.05, 1}, {0.85, 1}, {1, 0}};
    return paper;
}

ParticleSystem& Effects::Splash(Node& node, float size, Color color) {
    auto& drops = Burst(node, Sprite::Drop, 16, color);
    // Sets shape, speed, gravity and lifetime together. They depend on one another, so changing
    // one alone would spoil the arc.
    Toss(drops, 30, size, 0.6f);
    drops.facing = ParticleFacing::Stretched;
    drops.stretch = 0.018f;
    drops.startSize = {size * 0.12f, size * 0.26f};
    drops.sizeOverLife = Pop();
    drops.sortingOrder = 1;
    auto& ripple = SpreadingRing(node.AddChild("Ripple"), size * 0.8f, color);
    ripple.facing = ParticleFacing::Flat;
    ripple.cameraOffset = size * 0.05f;
    return drops;
}

ParticleSystem& Effects::Crumbs(Node& node, float size, Color color, int count) {
    auto& crumbs = Burst(node, Sprite::Crumb, count, color);
    Toss(crumbs, 30, size, 0.65f);
    // Crumbs already in the air keep their own path if the node moves on.
    crumbs.space = ParticleSpace::World;
    // White is listed twice so that the plain colour outweighs the darker tint.
    crumbs.tints = {Color::White, Color::White, Color::Hex(0xF2E4D6)};
    crumbs.startSize = {size * 0.14f, size * 0.28f};
    crumbs.startRotation = AnyAngle;
    crumbs.spin = {-400, 400};
    crumbs.sizeOverLife = {{0, 1}, {0.75, 1}, {1, 0}};
    return crumbs;
}

ParticleSystem& Effects::Hearts(Node& node, float size, Color color) {
    auto& hearts = Burst(node, Sprite::Heart, 3, color);
    hearts.duration = 0.6f;
    // Adds about five more hearts over the 0.6 seconds to the three that start at once.
    hearts.rate = 9;
    hearts.shape = ParticleShape::Cone(65, size * 0.4f);
    Throw(hearts, size * 0.5f, size, 3);
    // Makes the hearts rise; with a drag of 3 they level off at one `size` a second.
    hearts.gravity = -size * 3;
    hearts.sway = size * 0.08f;
    hearts.startLifetime = {1, 1.4};
    hearts.startSize = {size * 0.3f, size * 0.55f};
    hearts.startRotation = {-20, 20};
    hearts.sizeOverLife = Pop();
    return hearts;
}

ParticleSystem& Effects::Explosion(Node& node, float size) {
    // White, so that the gradient set below shows in its true colours.
    auto& fireball = Poof(node, size, Color::White);
    fireball.startLifetime = {0.4, 0.6};
    // Replaces the fade that `Clouds` set, so the puffs now vanish by shrinking to nothing
    // instead.
    fireball.colorOverLife = {
        {{0, Palette::Paper}, {0.2f, Palette::Gold}, {0.55f, Palette::Orange}, {1, Palette::Red}}};
    fireball.sortingOrder = 1;
    auto& smoke = Clouds(node.AddChild("Smoke"), size, 12, Color::Hex(0x756B85));
    // Starts late and lives longer than the fireball, so the smoke is left hanging when the fire
    // is gone.
    smoke.startDelay = 0.1f;
    smoke.shape = ParticleShape::Sphere(size * 0.4f);
    Throw(smoke, size * 0.4f, size * 0.8f, 4);
    smoke.startLifetime = {0.8, 1.2};
    smoke.startSize = {size * 0.5f, size * 0.9f};
    AddFlash(node, size * 2, Palette::Paper);
    return fireball;
}

ParticleSystem& Effects::Fountain(Node& node, float size, TexturePtr picture, int count) {
    auto& copies = Burst(node, Sprite::Dot, count);
    // Sprite materials are shared through a cache, so the picture must go on this system's own
    // copy; otherwise other users of the dot would show it too.
    copies.OwnMaterial().SetMainTexture(std::move(picture));
    // One second of flight gives a speed of 4 and a gravity of 8 times `size`.
    Toss(copies, 24, size, 1);
    copies.startSize = {size * 0.28f, size * 0.4f};
    copies.startRotation = {-20, 20};
    copies.spin = {-90, 90};
    copies.sizeOverLife = Pop();
    return copies;
}
