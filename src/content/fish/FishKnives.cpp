#include "content/fish/FishKnives.h"

#include "content/core/sounds/SliceKnifeSounds.h"
#include "content/fish/FishStage.h"
#include "content/kit/Effects.h"
#include "content/rolling/knives/KnifeShapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/fish/sashimi/SliceKnife.h"

namespace {

using KnifeShapes::Kind;

/// Reaches through the whole fish, so that it finds the scales wherever the knife leans.
Shape ScrapingReach() {
    return Shapes::Box({6, 1.4, 2.8}, 0.1f, 1).Move(-2, 0, 0);
}

/// The edge points down and into the fish, and the handle to the right.
void BuildScraper(Node& root, Kind kind) {
    root.SetLocalPosition({0, -0.6, 0});
    SetModel(root.AddChild("Reach"), ScrapingReach).SetEnabled(false);
    Node& tilting = root.AddChild("Tilt", {}, {0, 0, -20});
    KnifeShapes::AddBlade(tilting, kind).SetLocalEuler({0, 180, 0}).SetLocalScale(0.72f);
}

/// The fish shows it small and turned aside; this makes up for both.
void BuildFilletKnife(Node& root, Kind kind) {
    Node& blade = KnifeShapes::AddBlade(root, kind).SetLocalEuler({0, -40, 0}).SetLocalScale(3.6f);
    Effects::Trail(blade.AddChild("Trail", {0, 0.5, 3}), 0.8f);
}

ParticleSystem& AddFlecks(Node& node) {
    auto& flecks = Effects::Stream(node, ParticleSprite::Sparkle, 26, Color::White);
    flecks.space = ParticleSpace::World;
    flecks.shape = ParticleShape::Cone(40, 0.1f).Toward({0.5, 0.7, 0.8});
    flecks.startSpeed = {1.5, 3.5};
    flecks.startSize = {0.2, 0.42};
    flecks.startLifetime = {0.25, 0.5};
    flecks.gravity = 7;
    flecks.sizeOverLife = Effects::Pop();
    return flecks;
}

/// It lies flat across the slab with its edge to -z; the handle trails towards the player, clear of the guide line.
void BuildSliceKnife(Node& root, Kind kind) {
    Node& grip = root.AddChild("Grip", {0.75, 0, 0}, {0, -20, 0});
    KnifeShapes::AddBlade(grip, kind)
        .SetLocalPosition({-0.3, 0, 0})
        .SetLocalRotation(Quat::LookRotation(Vec3::Left, Vec3::Forward))
        .SetLocalScale(0.56f);

    root.layer = FishStage::ToolLayer();
    root.Add<Collider>().SetBox({2, 0.1, 0.4});
    root.Add<Rigidbody>().SetKinematic(true);

    auto& knife = root.Add<SliceKnife>();
    knife.sparks = AddFlecks(root.AddChild("Sparks", {0.85, 0, 0}));
    knife.cutInitSfx = SliceKnifeSounds::CutInit();
    knife.cutSfx = SliceKnifeSounds::Cut();
    knife.endCutSfx = SliceKnifeSounds::EndCut();
}

}  // namespace

void RegisterFishKnives() {
    for (const Kind kind : KnifeShapes::AllKinds) {
        const std::string name = KnifeShapes::ItemName(kind);
        Resources::RegisterTemplate("Knives/Scrape/" + name, [kind](Node& root) { BuildScraper(root, kind); });
        Resources::RegisterTemplate("Knives/Fillet/" + name, [kind](Node& root) { BuildFilletKnife(root, kind); });
        Resources::RegisterTemplate("Knives/Slice/" + name, [kind](Node& root) { BuildSliceKnife(root, kind); });
    }
}
