/*
 * Places the pressing phase on the grid, lays kitchen cells under its course and starts it.
 * `Prepare` needs the links from `Read`, and `Execute` needs the phase that `Prepare` creates.
 */
#include "game/fish/nigiri/NigiriPhaseData.h"

#include "game/core/data/DataReader.h"
#include "game/core/level/LevelData.h"
#include "game/core/world/Environment.h"
#include "game/fish/nigiri/ExtruderShapeData.h"
#include "game/fish/nigiri/NigiriLevel.h"
#include "game/fish/nigiri/NigiriPhase.h"

namespace {

/// How far before the middle of its first cell the machine starts, in cells.
constexpr float RunUp = 0.4f;

}  // namespace

void NigiriPhaseData::Read(const DataReader& data) {
    data.Require("levelSoft", levelSoft);
    data.Require("shapeData", _shapeData);
}

void NigiriPhaseData::Prepare(LevelData* levelData) {
    Environment& environment = Environment::Instance();
    const float cellLength = environment.gridScale.y;
    environment.MoveNext(1);
    // With cells 10 long and a current position of 3, the phase stands at z = 10 * (3 - 0.4) = 26.
    const Vec3 position = Vec3::Forward * (cellLength * (environment.CurrentPosition - RunUp));
    nigiriPhase = Instantiate(phaseSoft.Require<::NigiriPhase>(), position);
    nigiriPhase->Prepare(levelSoft.Require());

    // Starting one cell below zero lays one cell more than the length asks for: a course of 25
    // with cells of 10 gets four. Each step also moves the grid on for the phases that follow.
    for (float laid = -cellLength; laid < nigiriPhase->level->Lenght(); laid += cellLength) {
        environment.CreateKitchenCell(*levelData->environmentData);
        environment.MoveNext(1);
    }
}

void NigiriPhaseData::Execute() {
    // `Launch` runs before the phase has its rice, so `ExtruderShapeData()` is still null during
    // it.
    nigiriPhase->Launch();
    nigiriPhase->SetupShapeData(_shapeData);
}

void NigiriPhaseData::Clear() {
    Destroy(std::exchange(nigiriPhase, nullptr));
}
