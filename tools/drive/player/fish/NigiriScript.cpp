/*
 * Presses while the nozzle is over a bed and releases when it has left, one bed for each run of
 * the script. The serving phase is only waited through.
 */
#include "drive/player/Hand.h"
#include "drive/player/Script.h"
#include "game/fish/nigiri/NigiriLevel.h"
#include "game/fish/nigiri/NigiriPhase.h"
#include "game/fish/nigiri/NigiriPlate.h"

namespace {

/// A tube grows by one more piece after the release.
constexpr float StartMargin = 0.25f, EndMargin = 0.55f;
constexpr float PoorPressSeconds = 0.4f;

// A point 0.25 behind the nozzle and one 0.55 ahead must both lie on the same bed, so straddling
// two beds does not count.
bool IsOverBed(const NigiriPhase& phase) {
    const Vec3 nozzle = phase.EffectCreatePoint().Position();
    return std::ranges::any_of(phase.level->plates, [nozzle](const Ref<NigiriPlate>& bed) {
        return bed->Contains(nozzle + Vec3::Back * StartMargin) && bed->Contains(nozzle + Vec3::Forward * EndMargin);
    });
}

/// The poor player gives each bed a dab.
void PressRice(Hand& hand) {
    const Ref<NigiriPhase> phase = Scenes::Find<NigiriPhase>();
    if (!phase || !hand.WaitUntil([&] { return IsOverBed(*phase); })) return;
    hand.Press();
    if (!hand.PlaysWell()) {
        hand.Wait(PoorPressSeconds);
        hand.Release();
    }
    // The poor player's finger is already up, but it waits too: otherwise the next run would dab
    // the same bed again.
    hand.WaitUntil([&] { return !IsOverBed(*phase); });
    hand.Release();
}

void Watch(Hand& hand) {
    hand.Wait(1);
}

const PhaseScript press("NigiriPhaseData", PressRice);
const PhaseScript serve("NigiriSurvingPhaseData", Watch);

}  // namespace
