#include "content/progression/presents/PresentStages.h"

#include "content/core/ItemArt.h"
#include "content/core/MainScene.h"
#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "content/kit/ui/Ui.h"
#include "content/progression/Treasures.h"
#include "game/progression/presents/Chest.h"
#include "game/progression/presents/ChestRender.h"
#include "game/progression/presents/PresentAnimation.h"
#include "game/progression/presents/PresentShower.h"

namespace {

constexpr const char* GiftBoxPath = "Presents/GiftBox";
constexpr float BoxPixels = 420;
constexpr float ItemPixels = 780;
/// Far below the kitchen, out of the main camera's sight.
constexpr Vec3 FilmingPlace{0, -5000, 0};
/// How far the chest camera stands from whoever it films.
constexpr float FilmingDistance = 6.5f;
/// The present screens know by these names which knives have a flourish.
constexpr std::pair<const char*, const char*> KnifeIdleClips[] = {
    {"K_Default", "Idle"},  {"K_Hunter", "HunterKnifeIdle"}, {"K_Samurai", "SamuraiIdle"},
    {"K_Hand", "HandIdle"}, {"K_Chainsaw", "ChainsawIdle"},  {"K_Guillotine", "GuillotineIdle"},
};

AnimationClip BoxDrop() {
    return AnimationClip("Drop", 0.6f)
        .Move("Box", {{0, {0, 1.6, 0}}, {0.25, {}, Ease::InQuad}})
        .Grow("Box", {{0, 0}, {0.2, 1}})
        .Squash("Box", {{0.22, 1.1}, {0.32, 0.76}, {0.6, 1, Ease::OutBack}});
}

AnimationClip BoxWiggle() {
    return AnimationClip("Wiggle", 1.3f)
        .Loop()
        .Turn("Box", {{0, {}}, {0.1, {0, 0, 7}}, {0.22, {0, 0, -7}}, {0.34, {0, 0, 5}}, {0.46, {0, 0, -3}}, {0.56, {}}})
        .Move("Lid", {{0.05, {}}, {0.22, {0, 0.1, 0}}, {0.45, {}}});
}

AnimationClip BoxOpen() {
    return AnimationClip("Open", 1.2f)
        .Squash("Box", {{0, 1}, {0.3, 0.7}, {0.42, 1.22, Ease::OutQuad}, {0.7, 1}})
        // The lid pops up no higher than the title's foot and tumbles away off the right edge.
        .Move("Lid", {{0.32, {}}, {0.55, {0.65, 0.2, 0}, Ease::OutQuad}, {0.95, {1.5, -0.15, 0}, Ease::InQuad}})
        .Turn("Lid", {{0.32, {}}, {0.95, {40, 90, -110}, Ease::OutQuad}})
        .Grow("Lid", {{0.7, 1}, {0.95, 0}})
        .Move("Body", {{0.8, {}}, {1.15, {0, -0.7, 0}, Ease::InBack}})
        .Grow("Body", {{0.8, 1}, {1.15, 0, Ease::InBack}})
        .Call(0.36f, [](Node& box) { box.Find("Confetti")->Require<ParticleSystem>().Play(); });
}

/// A wide, low fan, so that the paper flies out to the sides and falls before it reaches the title over the box.
void AddConfetti(Node& node) {
    constexpr float Drag = 3.5f;
    ParticleSystem& paper = Effects::Confetti(node, 1.4f).OnDemand();
    paper.shape = ParticleShape::Cone(75, 0.14f);
    paper.startSpeed = {0.55f * Drag, 1.4f * Drag};
    paper.drag = Drag;
    paper.gravity = 3.6f;
}

void BuildGiftBox(Node& root) {
    Node& box = root.AddChild("Box").AddChild("Turned", {}, {0, 32, 0});
    AddModel(box, "Body", Treasures::GiftBody);
    AddModel(box, "Lid", Treasures::GiftLid, {0, Treasures::GiftRim, 0});
    AddConfetti(root.AddChild("Confetti", {0, Treasures::GiftRim, 0}));

    AnimatorController controller;
    controller.Add(BoxDrop()).To("Wiggle");
    controller.Add(BoxWiggle());
    controller.AddTriggered("GoOpen", BoxOpen());
    Animator::AddTo(root, controller);
    root.Add<PresentAnimation>();
}

Node& AddSparkles(Node& node, float radius) {
    ParticleSystem& sparkles = Effects::Sparkles(node, radius);
    sparkles.startSize = {0.1 * radius, 0.22 * radius};
    sparkles.rate = 18;
    return node;
}

/// A knife's own present: it twirls as it comes out of the box, and then chops the air now and then.
void BuildKnifePresent(Node& root, const std::string& knife, const std::string& idleClip) {
    Instantiate(Resources::Template("Inventory/Presents/" + knife), root.AddChild("Blade"));
    AnimatorController moves;
    moves.Add(AnimationClip(idleClip, 2.2f)
                  .Loop()
                  .Turn("Blade", {{1.4, {}}, {1.75, {0, 0, 16}}, {1.87, {0, 0, -24}, Ease::InQuad}, {2.2, {}}}));
    moves.Add(AnimationClip("KnifePresent", 1.9f).Turn("Blade", {{0.3, {}}, {1.9, {0, 0, -720}, Ease::OutCubic}}))
        .To(idleClip)
        .Fade(0);
    Animator::AddTo(root, moves);
}

/// A child on which an item floats and turns to and fro.
Node& AddTurntable(Node& stand) {
    Node& turntable = stand.AddChild("Turntable");
    Animator::AddTo(stand, AnimationClip("Sway", 4.8f)
                               .Loop()
                               .Turn("Turntable", Oscillate(Vec3{0, 26, 0}, 4.8f))
                               .Move("Turntable", Oscillate(Vec3{0, 0.025, 0}, 2.4f)));
    return turntable;
}

/// It lies over every present screen, in the space that they leave between their titles and their buttons.
void AddPresentShower(MainScene& scene) {
    Node& stage = Ui::Group(scene.Layer(UiLayer::Wallet), "PresentShower");
    auto& shower = stage.Add<PresentShower>();
    shower.present = GiftBoxPath;
    shower.presentParticles = AddSparkles(stage.AddChild("Sparkles", {0, 0, 600}), 520);
    shower.presentBoxParent = Ui::ModelStand(stage, "Box", Ui::At({0, -40}, 0), BoxPixels);
    shower.presentParent = AddTurntable(Ui::ModelStand(stage, "Item", Ui::At({0, 10}, 0), ItemPixels, PresentPitch));
    stage.SetActive(false);
}

void AddChestRender(MainScene& scene) {
    Node& stage = scene.AddNode("ChestRender", FilmingPlace);
    auto& render = stage.Add<ChestRender>();
    render.present = GiftBoxPath;
    // Whoever is filmed stands 10 before the stage's origin.
    render.spawnPos = stage.AddChild("SpawnPos", {0, 0, 10});
    render.presentParticles = AddSparkles(stage.AddChild("Sparkles", {0, 0, 11}), 0.8f);

    const Vec3 eye = Quat::Euler(PresentPitch, 0, 0) * Vec3{0, 0, -FilmingDistance};
    Node& eyeNode = stage.AddChild("ChestCamera", render.spawnPos->LocalPosition() + eye);
    auto& camera = eyeNode.LookAt(render.spawnPos->Position()).Add<Camera>();
    camera.role = Camera::Role::Extra;
    camera.fieldOfView = 24;
    camera.farClip = 20;
    camera.shadowDistance = 0;
    camera.backgroundColor = Color::Clear;
    camera.Self().SetActive(false);
    render.chestCamera = camera;
    stage.SetActive(false);
}

}  // namespace

void RegisterPresentTemplates() {
    Resources::RegisterTemplate(GiftBoxPath, BuildGiftBox);
    for (const auto& [knife, idleClip] : KnifeIdleClips) {
        Resources::RegisterTemplate(std::string("Presents/") + knife,
                                    [knife, idleClip](Node& root) { BuildKnifePresent(root, knife, idleClip); });
    }
    Resources::RegisterTemplate("Presents/Nothing", [](Node&) {});
}

void AddPresentStages(MainScene& scene) {
    scene.AddManager<Chest>("Chest");
    AddPresentShower(scene);
    AddChestRender(scene);
}
