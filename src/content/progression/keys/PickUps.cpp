/*
 * Registers the key and the crystal that lie in a level, with the burst and the flat picture that
 * belong to each. Both pick-ups follow one pattern: a kinematic body with a trigger on the root,
 * an animated model below it, and a game component that holds the paths of its burst and picture.
 * Those paths are registered at the end, next to the pick-ups that name them.
 */
#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "content/kit/ui/Ui.h"
#include "content/progression/Treasures.h"
#include "content/progression/keys/KeysContent.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/progression/keys/LevelKey.h"
#include "game/progression/roadmap/LevelCrystal.h"

namespace {

// Shared by both pick-ups, so a change here alters the reach of the key and the crystal alike.
constexpr float TriggerRadius = 1.3f;
constexpr Color CrystalGlint = Color::Hex(0xE9B8FF);

/// The body lets things that have none of their own, such as a knife moved by code, set the trigger off.
void AddTrigger(Node& root) {
    root.Add<Rigidbody>().SetKinematic(true);
    root.Add<Collider>().SetSphere(TriggerRadius).SetTrigger(true);
}

void BuildKey(Node& root) {
    AddTrigger(root);
    // "Center" holds the model and the sparkles but not the trigger, which stays on the root. The
    // sparkles are beside "Spinner" rather than in it, so they do not turn with the key.
    Node& center = root.AddChild("Center");
    Node& model = AddModel(center.AddChild("Spinner"), "Model", Treasures::Key);
    // The lean is set on the inner model and the spin on its parent, so the key stays tilted while
    // it turns about the upright axis.
    model.SetLocalEuler({0, 0, -25}).SetLocalScale(1.15f);
    Effects::Sparkles(center.AddChild("Sparkles"), 2.2f);
    // At 150 degrees a second, the 2.4 s loop makes 2.4 * 150 = 360 degrees, one full turn, so
    // there is no jump when it restarts. The bob's 1.2 fits into the loop twice. Change the length
    // and both have to be matched again.
    const auto spin = [](float seconds) { return Vec3{0, seconds * 150, 0}; };
    Animator::AddTo(
        root,
        AnimationClip("Idle", 2.4f).Loop().Turn("Spinner", spin).Move("Spinner", Oscillate(Vec3{0, 0.25, 0}, 1.2f)));

    auto& key = root.Add<LevelKey>();
    key._centerKey = center;
    key._pickUpEffectPrefab = "Pickups/KeyBurst";
    key._keySpritePrefab = "Pickups/KeyPicture";
}

void BuildCrystal(Node& root) {
    AddTrigger(root);
    AddModel(root, "Model", Treasures::Crystal).SetLocalScale(1.2f);
    Effects::Sparkles(root.AddChild("Sparkles"), 2.2f, CrystalGlint);
    // The clip and the bob are both 1.6 long, so the loop closes smoothly. With no spin to keep
    // apart from a lean, the clip can drive "Model" directly.
    Animator::AddTo(root, AnimationClip("Idle", 1.6f).Loop().Move("Model", Oscillate(Vec3{0, 0.2, 0}, 1.6f)));

    auto& crystal = root.Add<LevelCrystal>();
    crystal.fxPrefab = "Pickups/CrystalBurst";
    crystal.crystalSpritePrefab = "Pickups/CrystalPicture";
}

void BuildPicture(Node& root, const char* icon) {
    // The group on the root lets the glow and the icon fade as one.
    Ui::Put(root, Ui::Sized(170)).Add<CanvasGroup>();
    // At 320 against the picture's 170, the glow reaches 75 past it on either side. It is added
    // first, so it lies behind the icon.
    Ui::Picture(root, Ui::Sized(320), "glow", UiColor::Cream);
    Ui::Picture(root, Ui::Fill(), icon);
}

}  // namespace

void RegisterPickUps() {
    using Resources::RegisterTemplate;
    RegisterTemplate("Pickups/Key", BuildKey);
    RegisterTemplate("Pickups/Crystal", BuildCrystal);
    RegisterTemplate("Pickups/KeyBurst", [](Node& root) { Effects::StarBurst(root, 4); });
    RegisterTemplate("Pickups/CrystalBurst", [](Node& root) { Effects::StarBurst(root, 4, CrystalGlint); });
    RegisterTemplate("Pickups/KeyPicture", [](Node& root) { BuildPicture(root, "key"); });
    RegisterTemplate("Pickups/CrystalPicture", [](Node& root) { BuildPicture(root, "crystal"); });
}
