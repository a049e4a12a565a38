/*
 * Shows each visual effect as a row of moments. The effect is added to a small stage far above the
 * game's level, and its particles and trail are simulated by hand while the game stands still, so
 * the pictures don't depend on real time. A table gives each effect's span, height and movement.
 */
#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "drive/gallery/Gallery.h"

namespace {

// The common size that the table passes on, in places scaled so that the effect suits the frame.
constexpr float Size = 4;
constexpr int CellSize = 200;
constexpr int Moments = 4;

// One effect and how to show it. `add` is a plain function pointer, so the lambdas in the table
// can't capture anything.
struct Showing {
    const char* name;
    float seconds;  ///< The span that its pictures cover.
    void (*add)(Node&);
    float height = 0;  ///< Above the counter.
    // In units a second, for effects that show only behind something moving. The trail at {10, 8,
    // 0} for 0.5 s goes 5 across and 4 up.
    Vec3 velocity{};
};

const Showing Showings[] = {
    {"DustPuff", 0.5, [](Node& node) { Effects::DustPuff(node, Size); }},
    {"LandingRing", 0.4, [](Node& node) { Effects::LandingRing(node, Size); }},
    {"Poof", 0.5, [](Node& node) { Effects::Poof(node, Size); }, Size},
    {"SparkleBurst", 0.5, [](Node& node) { Effects::SparkleBurst(node, Size); }, Size},
    {"StarBurst", 0.6, [](Node& node) { Effects::StarBurst(node, Size); }, Size},
    {"Confetti", 1.4, [](Node& node) { Effects::Confetti(node, Size * 1.5f); }},
    {"Splash", 0.45, [](Node& node) { Effects::Splash(node, Size); }},
    {"Crumbs", 0.5, [](Node& node) { Effects::Crumbs(node, Size); }},
    {"Hearts", 1.2, [](Node& node) { Effects::Hearts(node, Size); }, 1},
    {"Explosion", 0.7, [](Node& node) { Effects::Explosion(node, Size); }, Size},
    {"Sparkles", 3, [](Node& node) { Effects::Sparkles(node, Size); }, Size},
    {"Steam", 3, [](Node& node) { Effects::Steam(node, Size * 0.7f); }},
    {"Smoke", 3, [](Node& node) { Effects::Smoke(node, Size * 0.7f); }},
    {"Bubbles", 3, [](Node& node) { Effects::Bubbles(node, Size * 0.7f); }},
    {"Fire", 2, [](Node& node) { Effects::Fire(node, Size * 0.7f); }, 1},
    {"Sparks", 2, [](Node& node) { Effects::Sparks(node, Size); }, 1},
    {"SpeedLines", 2, [](Node& node) { Effects::SpeedLines(node, Size); }, Size},
    {"DustTrail", 0.6, [](Node& node) { Effects::DustTrail(node, 1); }, 0, {10, 0, 0}},
    {"Glow", 1.5, [](Node& node) { Effects::Glow(node, Size); }, Size},
    {"Rays", 1.5, [](Node& node) { Effects::Rays(node, Size * 1.5f); }, Size},
    {"Fountain", 0.7,
     [](Node& node) { Effects::Fountain(node, Size, ParticleSprites::TextureOf(ParticleSprite::Star)); }},
    {"Trail", 0.5, [](Node& node) { Effects::Trail(node, 2, Palette::White, 0.4f); }, 2, {10, 8, 0}},
};

void Show(Gallery& gallery, const Showing& showing) {
    Node& stage = Node::Create("Stage").SetPosition({0, 5000, 0});
    // The box is 2 high and moved down by 1, so its top lies at 0, from which the heights in the
    // table count.
    AddModel(stage, "Counter", [] { return Shapes::Box({60, 2, 16}, 0.5f).Move({0, -1, 0}).Paint(Palette::Counter); });
    Node& effect = stage.AddChild(showing.name, {0, showing.height, 0});
    showing.add(effect);

    // The frame is fixed, 12 wide and 11 high, so that the view stays still and growth or movement
    // shows from one picture to the next.
    const IconStyle style{.width = CellSize,
                          .height = CellSize,
                          .pitch = 22,
                          .margin = 0,
                          .background = Palette::Wall,
                          .silhouette = {},
                          .frame = Bounds{{-6, -1, -1}, {6, 10, 1}}};
    // At 60 steps a second, a span of 0.6 s would give 36 / 4 = 9 steps between pictures. The
    // first picture comes after one such interval, as at the very start there may be nothing to
    // see, and the last at the end of the span.
    const int stepsBetween = Math::RoundToInt(showing.seconds * Time::StepsPerSecond / Moments);
    for (int moment = 0; moment < Moments; ++moment) {
        for (int step = 0; step < stepsBetween; ++step) {
            // Moves before simulating, so that this step's particles and trail start from the new
            // place.
            effect.Translate(showing.velocity * Time::StepSeconds);
            // Looks through the children too, since an effect may be built of several systems; the
            // trail is sought on the effect's own node alone.
            for (auto* system : effect.GetAllInChildren<ParticleSystem>()) system->Simulate(Time::StepSeconds);
            if (auto* trail = effect.Get<TrailRenderer>()) trail->Simulate(Time::StepSeconds);
        }
        gallery.AddImage(showing.name, Icon::Render(stage, style));
    }
    // The next effect is staged at the same spot, so this one must be gone by then.
    DestroyNow(stage);
}

const GalleryGroup group("effects", [](Gallery& gallery) {
    // Eight columns hold two effects of four moments in a row. At 238 a row a sheet is full after
    // seven, so the 22 effects take two files: 14 on the first and 8 on the second.
    gallery.BeginSheet("", 2 * Moments, CellSize);
    for (const Showing& showing : Showings) Show(gallery, showing);
});

}  // namespace
