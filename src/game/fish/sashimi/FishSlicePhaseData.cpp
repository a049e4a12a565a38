/*
 * Places the slicing phase on the grid, lays kitchen cells along its course towards -z and starts
 * it. `Prepare` creates the phase from the links that `Read` stored, and `Execute` gives it a
 * knife before launching. `ShowLevel` reaches the running level's course from outside.
 */
#include "game/fish/sashimi/FishSlicePhaseData.h"

#include "game/core/data/DataReader.h"
#include "game/core/order/GameCycle.h"
#include "game/core/world/Environment.h"
#include "game/fish/FindStage.h"
#include "game/fish/FishBillboards.h"
#include "game/fish/sashimi/FishSliceLevel.h"
#include "game/fish/sashimi/FishSlicePhase.h"
#include "game/rolling/track/FinishLine.h"

namespace {

/// From the middle of its first cell.
constexpr Vec3 PhaseOffset{0, 0, 24.01};

}  // namespace

void FishSlicePhaseData::ShowLevel(bool isShown) {
    const auto* stage = FindStage<FishSlicePhaseData>(GameCycle::Instance().level);
    // Does nothing in a level without slicing, or while the phase is not there, before `Prepare`
    // or after `Clear`.
    if (stage && stage->fishSlicePhase) stage->fishSlicePhase->Level->Self().SetActive(isShown);
}

void FishSlicePhaseData::Read(const DataReader& data) {
    data.Require("levelSoft", levelSoft);
    data.Field("knifePrefabSoft", knifePrefabSoft);
}

void FishSlicePhaseData::Prepare(LevelData* levelData) {
    Environment& environment = Environment::Instance();
    environment.MoveNext(-1);
    // The grid has already stepped to the phase's first cell, and the offset sets the phase back
    // towards +z, against the direction of the course.
    const Vec3 position = environment.GetPosition({.z = environment.CurrentPosition}) + PhaseOffset;
    fishSlicePhase = Instantiate(phaseSoft.Require<::FishSlicePhase>(), position);
    fishSlicePhase->Prepare(levelSoft.Require());

    const float finishZ = fishSlicePhase->Level->FinishLine->Self().Position().z;
    // Looks one row back, so the row that reaches the finish line is laid too. If rows stood 10
    // apart with row 0 at z 0, a finish at -25 would get rows 0 to -3, the last at -30.
    while (environment.GetPosition({.z = environment.CurrentPosition + 1}).z > finishZ) {
        environment.CreateKitchenCell(*levelData->environmentData);
        environment.MoveNext(-1);
    }
}

void FishSlicePhaseData::Execute() {
    // A null prefab leaves the choice to the player's own knife.
    fishSlicePhase->SetKnife(knifePrefabSoft.Load());
    fishSlicePhase->Launch();
    FishBillboards::HandOver();
}

void FishSlicePhaseData::Clear() {
    // The member is emptied as the phase is destroyed, so `ShowLevel` does not reach a dead one.
    Destroy(std::exchange(fishSlicePhase, nullptr));
}
