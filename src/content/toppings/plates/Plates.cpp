/*
 * Registers the templates for the plates and for the phase that shows a rack with four slots for
 * them. Each entry of the table yields two templates of the same name, a bare model and a full
 * plate, so a new plate needs one more line there. A full plate is the model with colliders, an
 * animator and the game component, whose settings are filled in here. The rack takes its length
 * and tilt from the same constants that place its slots, so the two stay in step when those
 * change.
 */
#include "content/toppings/plates/Plates.h"

#include "content/kit/Effects.h"
#include "content/kit/Models.h"
#include "content/toppings/Serving.h"
#include "content/toppings/plates/PlateShapes.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "game/toppings/plates/Plate.h"
#include "game/toppings/plates/PlateRewardEffect.h"
#include "game/toppings/plates/PlateSwitchPhase.h"

using namespace Shapes;

namespace {

using PlateModel = Shape (*)();

constexpr std::pair<const char*, PlateModel> Models[] = {
    {"P_Indigo", PlateShapes::Indigo},
    {"P_Porcelain", PlateShapes::Porcelain},
    {"P_Board", PlateShapes::Board},
    {"P_Lotus", PlateShapes::Lotus},
    {"P_Lacquer", PlateShapes::Lacquer},
    {"P_Blossom", PlateShapes::Blossom},
    {"P_Sun", PlateShapes::Sun},
    {"P_Pufferfish", PlateShapes::Pufferfish},
    {"P_Bronze", PlateShapes::BronzeLaurel},
    {"P_Silver", PlateShapes::SilverLaurel},
    {"P_Gold", PlateShapes::GoldLaurel},
};

constexpr int SlotCount = 4;
// Four slots 2.95 apart give a rack of 4 * 2.95 + 0.4 = 12.2 with a mat of 11.8, so the rack grows
// with either value.
constexpr float SlotSpacing = 2.95f, ShelfScale = 0.215f;
constexpr Vec3 ShelfPlace{9.2, 0, 0};
/// Degrees by which the plates on it lean up from lying flat.
constexpr float ShelfLean = 32;

// Rest and Held follow the flag "ingripp" both ways, while the three triggered clips play once and
// name Rest as the state that follows. The clips move the child called "Body", not the root, so
// they leave the plate's own place alone.
AnimatorController PlateMoves() {
    AnimatorController moves;
    moves.Add(AnimationClip("Rest").Loop()).To("Held").If("ingripp");
    moves.Add(AnimationClip("Held", 0.6f).Loop().Turn("Body", Oscillate(Vec3{4, 0, 0}, 0.6f)))
        .To("Rest")
        .If("ingripp", false);

    // The tilt circles between x and z at 1900 degrees a second and dies away with the square of
    // the time left: 6 degrees at the start, 1.5 at 0.3 s and 0 at 0.6 s, the clip's length, so it
    // ends level.
    const auto rattle = [](float seconds) {
        const float tilt = 6 * std::pow(1 - seconds / 0.6f, 2.f);
        return Vec3{tilt * Math::SinDeg(seconds * 1900), 0, tilt * Math::CosDeg(seconds * 1900)};
    };
    const auto bounce = [](std::string name, float height) {
        return AnimationClip(std::move(name), 0.3f)
            .Move("Body", {{0, {}}, {0.1, {0, height, 0}, Ease::OutQuad}, {0.3, {}, Ease::OutBounce}});
    };
    moves.AddTriggered(
        "droptable",
        AnimationClip("Rattle", 0.6f).Turn("Body", rattle).Move("Body", {{0, {0, 0.6, 0}}, {0.6, {}, Ease::OutQuad}}),
        "Rest");
    moves.AddTriggered("droptable1", bounce("Bounce", 1), "Rest");
    moves.AddTriggered("dropOnPolka", bounce("Settle", 0.6f), "Rest");
    return moves;
}

// The model must be added under the name "Body", since the clips of PlateMoves find it by that
// name.
void BuildPlate(Node& root, PlateModel model) {
    AddModel(root, "Body", model);
    AddPlateColliders(root);
    Animator::AddTo(root, PlateMoves());

    auto& plate = root.Add<Game::Plate>();
    plate._minScale = ShelfScale;
    plate._scaleCurve = Ease::InQuad;
    // The height rises to 4 halfway and is back at 0 at the end, so the curve adds nothing at
    // either end of a move.
    plate._yCurve = Curve{{0, 0}, {0.5, 4}, {1, 0}};
    plate._soucePositions = AddSaucePlaces(root);
    plate._boostDisplayTransform = root.AddChild("BoostAnchor", {-2, 3, 0}, {0, 0, 34});

    plate._rewardDisplay = root.AddChild("RewardMark", {0, 1.5, 0}).Add<PlateRewardEffect>();
    plate._rewardDisplay->_effect = Effects::Sparkles(plate._rewardDisplay->Self().AddChild("Sparkles"), 6).Self();
    // Switched off once its sparkles are attached, so a new plate starts with the mark hidden.
    plate._rewardDisplay->Self().SetActive(false);
}

/// A plate rack that runs along z, open towards +x.
Shape Shelf() {
    constexpr float Length = SlotCount * SlotSpacing + 0.4f;
    const Shape board = Box({3.3, 0.3, Length}, 0.12f).Paint(Palette::DarkWood, Gloss::Wood);
    const Shape mat = Box({2.9, 0.1, Length - 0.4}, 0.04f, 1).Move(0, 0.14f, 0).Paint(Palette::Paper);
    const Shape rail =
        Capsule({1.6, 0.2, -Length / 2}, {1.6, 0.2, Length / 2}, 0.17f).Paint(Palette::LanternRed, Gloss::Ceramic);
    // The legs are added after the board has been tilted, so they stay upright under it.
    const Shape legs =
        Box({0.4, 1.6, 0.4}, 0.12f).Move(-1.2f, 0.8f, 0).Row(2, {0, 0, Length - 0.8}).Paint(Palette::DarkWood);
    return (board + mat + rail + rail.Move(-3.2f, 0, 0)).Turn(0, 0, -ShelfLean).Move(0, 1, 0) + legs;
}

void BuildPhase(Node& root) {
    auto& phase = root.Add<Game::PlateSwitchPhase>();
    phase._camera = root.AddChild("Camera", {22, 19, 0}, {34, -90, 0}).Add<Camera>();
    phase._plateSelectPosition = root.AddChild("TablePlace");
    phase._plateRewardDisplayPrefab = "Toppings/BoostLabel";
    phase._boostMultipEffects = {1.25f, 1.5f, 2};
    phase._hideCurve = Ease::InOutSine;

    phase._polka = AddModel(root, "Shelf", Shelf, ShelfPlace);
    for (int i = 0; i < SlotCount; ++i) {
        // Centred on the rack: for i = 0 to 3, z is -4.425, -1.475, 1.475 and 4.425. The small x
        // and y set the slot just above the tilted mat, and the slot leans by the same angle, so a
        // plate lies along it.
        const Vec3 place{0.12, 1.18, (i - (SlotCount - 1) / 2.f) * SlotSpacing};
        phase._platePositions.emplace_back(phase._polka->AddChild("Slot", place, {0, 0, -ShelfLean}));
    }
    for (const float z : {-SlotSpacing, 2 * SlotSpacing}) {
        phase._backPathPoints.emplace_back(phase._polka->AddChild("BackPath", {0, 4, z}));
    }
}

}  // namespace

void RegisterPlates() {
    for (const auto& [name, model] : Models) {
        // The model pointer is captured by value, so the builder doesn't depend on the loop
        // variable when it runs.
        Resources::RegisterTemplate(std::string("Toppings/Models/") + name,
                                    [model](Node& root) { SetModel(root, model); });
        Resources::RegisterTemplate(std::string("Toppings/Plates/") + name,
                                    [model](Node& root) { BuildPlate(root, model); });
    }
    Resources::RegisterTemplate("Toppings/PlatePhase", BuildPhase);
}
