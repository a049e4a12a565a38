/*
 * Plays the rolling, cutting and serving phases. Rolling is steered by position: the finger is
 * down while the rig is at a sheet that is not bad, and up otherwise. Cutting and serving are just
 * a timed hold and a timed wait.
 */
#include "drive/player/Script.h"
#include "engine/Core.h"
#include "game/core/order/GameStash.h"
#include "game/rolling/rig/PlayerRoll.h"
#include "game/rolling/sheets/ComplexSurface.h"
#include "game/rolling/track/LevelObject.h"

namespace {

/// How far before a sheet the dive begins.
constexpr float Anticipation = 1.3f;

// With a sheet from z = 10 to z = 14, this holds for z between 8.7 and 14, both ends excluded.
bool IsAtGoodSheet(const PlayerRoll& rig) {
    const float z = rig.Self().Position().z;
    const auto isHere = [z](const ComplexSurface* sheet) {
        return !sheet->IsBad() && z > sheet->WorldMinZ() - Anticipation && z < sheet->WorldMaxZ();
    };
    return std::ranges::any_of(rig.CurrentRollLevelObject().Self().GetAllInChildren<ComplexSurface>(), isHere);
}

void PlayRolling(Hand& hand) {
    const Ref<PlayerRoll> rig = GameStash::PlayerRoll;
    if (!rig) return;
    // A time scale of zero would end the loop below before its first pass, so the tap has to come
    // first.
    const bool waitsForFirstPress = Time::Scale() == 0;
    if (waitsForFirstPress) {
        hand.Wait(0.5f);
        hand.Tap();
    }
    while (rig && Time::Scale() > 0) hand.SetDown(hand.PlaysWell() && IsAtGoodSheet(*rig));
}

void PlayCutting(Hand& hand) {
    hand.Hold(2);
}

const PhaseScript rolling("RollingPhaseData", PlayRolling);
const PhaseScript cutting("CutPhaseData", PlayCutting);
const PhaseScript serving("RollsSurvingPhaseData", [](Hand& hand) { hand.Wait(1); });

}  // namespace
