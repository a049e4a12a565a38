/*
 * Builds two templates for every kind of knife: a still model, and a cutting one with an animator,
 * particles and stains. StyleOf holds what differs from kind to kind; Slice turns it into a clip,
 * and Controller sets that clip among the shared states Ready, Prepare and End, driven by the
 * triggers "Cut" and "End". The parts meet by node name: clips move the child "Blade" and start
 * the particles on the child "Impact", so a renamed node breaks the cut.
 */
#include "content/rolling/knives/CutKnives.h"

#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "content/rolling/knives/KnifeShapes.h"
#include "engine/animation/Animator.h"
#include "game/core/audio/Sounds.h"
#include "game/rolling/cutting/DropEffector.h"
#include "game/rolling/cutting/RollKnifeEvents.h"

using KnifeShapes::Kind;

namespace {

/// The blade waits this high. A slice brings it down just before its event, and the next one fades it up again.
constexpr float Lift = KnifeShapes::GuillotineLift;
constexpr float Bottom = RollKnifeEvents::EventTime - 0.04f;
constexpr Vec3 Down{0, -Lift, 0};

/// A key of a slice, at a share of its length.
struct Stroke {
    // Strokes go in rising order of share and end with one at Bottom, which Slice recognises by
    // its exact value.
    float share;
    Vec3 offset, turn;
};

struct Style {
    const char* clip;
    float seconds;
    std::vector<Stroke> strokes;
    Sounds::Effect sound = nullptr;
    /// Half the blade's thickness.
    float face = 0.1f;
    // Playback rate: the guillotine's 0.26 s clip takes 0.52 s at 0.5, and the calls placed in the
    // clip are stretched with it.
    float speed = 1;
};

Style StyleOf(Kind kind) {
    switch (kind) {
        case Kind::Default:
            return {"KnifeSlice", 0.42f, {{0.35f, {0, 0.3, -0.9}, {10, 0, 0}}, {Bottom, Down.WithZ(0.5f), {}}}};
        case Kind::Hunter:
            // Saws on the way down: the blade swings to z = -1, 1.1, -1 and 0.8 while its height
            // falls from 3.6 through 3.3, 2.1 and 1.1 to 0.
            return {"HunterKnifeSlice", 0.52f,
                    {{0.3f, {0, -0.3, -1}, {6, 0, 0}}, {0.5f, {0, -1.5, 1.1}, {}}, {0.68f, {0, -2.5, -1}, {3, 0, 0}}, {Bottom, Down.WithZ(0.8f), {}}},
                    &Sounds::hunterCut, 0.12f};
        case Kind::Samurai:
            return {"SamuraiSlice", 0.44f, {{0.62f, {0, 2.6, -2.6}, {-52, 0, 0}}, {Bottom, Down, {}}}, &Sounds::katanaCut};
        case Kind::Hand:
            return {"HandSlice", 0.42f, {{0.55f, {0, 1.6, -1.4}, {-32, 0, 8}}, {Bottom, Down, {}}}, &Sounds::handCut, 0.52f};
        case Kind::Chainsaw:
            return {"ChainsawSlice", 0.6f, {{0.3f, {0, -0.4, 0}, {9, 0, 0}}, {0.6f, {0, -1.9, 0.3}, {-5, 0, 0}}, {Bottom, Down, {}}},
                    &Sounds::chainsawCut, 0.16f};
        case Kind::Guillotine:
            return {"GuillotineSlice", 0.26f, {{0.55f, {0, 0.2, 0}, {}}, {Bottom, Down, {}}}, &Sounds::guillotineCut, 0.1f, 0.5f};
    }
    return {};
}

// Offsets count from the blade's rest at Lift, so Down ends at height 0. Nothing is keyed after
// Bottom, so the blade stays down for the rest of the clip.
AnimationClip Slice(const Style& style) {
    std::vector<Keyframe<Vec3>> moves{{0, {}}}, turns{{0, {}}};
    for (const Stroke& stroke : style.strokes) {
        // The exact comparison works because the styles store this same constant. The fall gathers
        // speed into the cut, while the wind-up eases at both ends.
        const Ease ease = stroke.share == Bottom ? Ease::InQuad : Ease::InOutSine;
        moves.push_back({stroke.share * style.seconds, stroke.offset, ease});
        turns.push_back({stroke.share * style.seconds, stroke.turn, ease});
    }
    AnimationClip clip = AnimationClip(style.clip, style.seconds).Move("Blade", moves).Turn("Blade", turns);
    // The default knife has no sound, so it gets no call. The effect is copied into the lambda
    // because the style is a local of Controller and is gone by the time the clip plays.
    if (style.sound) clip.Call(style.seconds / 2, [sound = style.sound](Node&) { Sounds::Play(sound); });
    return clip.Call(Bottom * style.seconds, [](Node& knife) { knife.Find("Impact")->Require<ParticleSystem>().Play(); });
}

AnimatorController Controller(Kind kind) {
    using Event = RollKnifeEvents::TypeEvent;
    const Style style = StyleOf(kind);
    AnimatorController knife;
    knife.Add(AnimationClip("Ready", 1.6f).Move("Blade", Oscillate(Vec3{0, 0.12, 0}, 1.6f)).Loop());
    knife.Add(AnimationClip("Prepare", 0.6f).Move("Blade", {{0, {}}, {0.3, {0, 0.7, 0}}, {0.6, {}}})).To("Ready");
    knife.Add(Slice(style)).Speed(style.speed).Behaviour(RollKnifeEvents(Event::EndSlice)).To("Ready").Fade(0.2f);
    // Leads in from any state, so a cut need not wait for Prepare or for the return to Ready.
    knife.AnyStateTo(style.clip).On("Cut").Fade(0.13f);
    // The empty path is the knife's root, so the guillotine's frame shrinks along with its blade.
    knife.Add(AnimationClip("End", 0.4f).Grow("", {{0, 1}, {0.4, 0, Ease::InBack}})).Behaviour(RollKnifeEvents(Event::End));
    knife.AnyStateTo("End").On("End");
    if (kind == Kind::Chainsaw) {
        // This layer adds its offset to that of the main state, so the chainsaw shakes during a
        // slice too; as a main state the rattle would take the slice's place.
        knife.AddLayer(1, LayerBlend::Additive);
        knife.Add(AnimationClip("Rattle", 0.07f).Move("Blade", Oscillate(Vec3{0, 0.05, 0.04}, 0.07f)).Loop());
    }
    return knife;
}

/// Rice flies from every cut, and each knife adds a flourish of its own.
void AddImpact(Node& root, Kind kind) {
    // Slice finds this node by name and requires a particle system on it, so the rice sits here
    // and the flourish below it.
    Node& impact = root.AddChild("Impact", {0, 1.4, 0});
    ParticleSystem& rice = Effects::Crumbs(impact, 3.2f, Palette::Rice, kind == Kind::Chainsaw ? 40 : 14);
    rice.startSize = {0.16, 0.3};
    Node& flourish = impact.AddChild("Flourish", {0, 1, 0});
    switch (kind) {
        case Kind::Default:
        case Kind::Hunter: Effects::SparkleBurst(flourish, 2, Palette::White); break;
        case Kind::Samurai: Effects::SparkleBurst(flourish, 3.4f, Palette::Ginger); break;
        case Kind::Hand: Effects::StarBurst(flourish, 2.6f); break;
        case Kind::Chainsaw: Effects::SparkleBurst(flourish, 2.6f, Palette::Gold); break;
        case Kind::Guillotine: Effects::LandingRing(flourish.SetLocalPosition({0, -1.3, 0}), 4.5f); break;
    }
    rice.ForEach([](ParticleSystem& system) { system.OnDemand(); });
}

/// On the side of the blade that the camera sees.
DropPartiecle& AddStains(Node& blade, float face) {
    // The offset is slightly more than half the real thickness: 0.1 for the default blade, which
    // is 0.16 thick, keeps the sprites 0.02 clear of the steel.
    Node& side = blade.AddChild("Stains", {-face, 0, 0}, {0, 90, 0});
    Rng rng(7);
    for (int i = 0; i < 7; ++i) {
        // The side node is turned by 90 degrees, so x here runs along the blade: seven stains from
        // -1.5 to 1.5. The fixed seed repeats the same pattern at every build.
        Node& stain = side.AddChild("Stain", {(i - 3) * 0.5, rng.Range(0.4f, 0.85f), 0}, {0, 0, rng.Range(0, 360)});
        const float size = rng.Range(0.22f, 0.42f);
        SpriteRenderer::AddTo(stain, ParticleSprites::TextureOf(ParticleSprite::Crumb), {size, size});
    }
    auto& stains = side.Add<DropPartiecle>();
    stains._curve = Ease::InQuad;
    return stains;
}

void BuildCutKnife(Node& root, Kind kind) {
    // The root draws the frame and a child draws the blade, so clips that move "Blade" leave the
    // frame standing.
    if (kind == Kind::Guillotine) SetModel(root, KnifeShapes::GuillotineFrame);
    Node& blade = KnifeShapes::AddBlade(root, kind).SetLocalPosition({0, Lift, 0});
    auto& effector = root.Add<DropEffector>();
    effector._dropEffect = Effects::Splash(root.AddChild("Drops", {0, 0.6, 0}), 1.7f).OnDemand();
    effector._dropPartiecle = AddStains(blade, StyleOf(kind).face);
    AddImpact(root, kind);
    Animator::AddTo(root, Controller(kind));
}

void BuildPlainKnife(Node& root, Kind kind) {
    Node& blade = KnifeShapes::AddBlade(root, kind);
    if (kind != Kind::Guillotine) return;
    SetModel(root, KnifeShapes::GuillotineFrame);
    // Hangs at 3.6 * 0.7 = 2.52, part of the way up; the other kinds keep their edge at the
    // origin.
    blade.SetLocalPosition({0, Lift * 0.7f, 0});
}

}  // namespace

void RegisterCutKnives() {
    for (const Kind kind : KnifeShapes::AllKinds) {
        const std::string item = KnifeShapes::ItemName(kind);
        // The kind is captured by value, because the builder can run after this loop has ended.
        Resources::RegisterTemplate("Knives/" + item, [kind](Node& root) { BuildPlainKnife(root, kind); });
        Resources::RegisterTemplate("Knives/Roll/" + item, [kind](Node& root) { BuildCutKnife(root, kind); });
    }
}
