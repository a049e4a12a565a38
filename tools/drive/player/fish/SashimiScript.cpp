#include "drive/player/Hand.h"
#include "drive/player/Script.h"
#include "engine/render/Screen.h"
#include "game/fish/sashimi/FishSliceLevel.h"
#include "game/fish/sashimi/FishSlicePhase.h"
#include "game/fish/sashimi/SlicePlayer.h"
#include "game/progression/keys/LevelKey.h"

namespace {

constexpr Vec2 Grip{540, 960};
constexpr float GripRange = 700;
/// Per second: how firmly the knife is brought to the line.
constexpr float Gain = 6;
constexpr float LookAhead = 0.25f;
constexpr float MostPixelsPerStep = 22, Wobble = 12;

/// The height of the next guide point; after the last, that of the key if there is one.
std::optional<float> WantedHeight(const FishSliceLevel& level, float knifeZ) {
    for (const Ref<Slice>& slab : level.Slices) {
        const float z = knifeZ - slab->Self().Position().z;
        if (z > 0) return slab->height * slab->curve.Evaluate((z - LookAhead) / slab->Lenght());
    }
    const auto* key = level.Self().GetInChildren<LevelKey>();
    return key ? std::optional(key->Self().Position().y) : std::nullopt;
}

void Steer(Hand& hand) {
    const Ref<FishSlicePhase> phase = Scenes::Find<FishSlicePhase>();
    if (!phase || !hand.PlaysWell()) return hand.Wait(1);
    hand.Press(Grip);
    while (std::abs(hand.Position().y - Grip.y) < GripRange) {
        const Vec3 knife = phase->player->KnifeRoot().Position();
        const bool hasArrived = knife.y <= phase->player->maxY;
        const float speed = hasArrived ? (WantedHeight(*phase->Level, knife.z).value_or(knife.y) - knife.y) * Gain : 0;
        const float pixels =
            Math::Clamp(speed * Screen::Height / phase->player->GetSpeedY(), -MostPixelsPerStep, MostPixelsPerStep);
        // The wobble keeps the drag going, for a finger that rests would keep its last speed.
        hand.MoveBy({hand.Position().x > Grip.x ? -Wobble : Wobble, pixels});
    }
}

void Watch(Hand& hand) {
    hand.Wait(1);
}

const PhaseScript steer("FishSlicePhaseData", Steer);
const PhaseScript serve("FishSliceSurvingPhaseData", Watch);

}  // namespace
