#include "game/fish/cleaning/FishCleaningPhaseData.h"

#include "game/core/data/DataReader.h"
#include "game/core/inventory/Database.h"
#include "game/core/order/GameCycle.h"
#include "game/core/world/Environment.h"
#include "game/fish/FindStage.h"
#include "game/fish/FishBillboards.h"
#include "game/fish/cleaning/FishCleaningPhase.h"
#include "game/fish/sashimi/FishSlicePhaseData.h"

namespace {

/// From the middle of its cell.
constexpr Vec3 PhaseOffset{0, 10, 10};

}  // namespace

void FishCleaningPhaseData::Read(const DataReader& data) {
    data.Field("fishPrefabSoft", fishPrefabSoft);
    data.Field("knifePrefabSoft", knifePrefabSoft);
}

bool FishCleaningPhaseData::IsAvailable() const {
    return Database::Instance().IsOwned(phaseSoft.Require<FishCleaningPhase>().MechanicItem());
}

void FishCleaningPhaseData::Prepare(LevelData* levelData) {
    if (!IsAvailable()) return;
    Environment& environment = Environment::Instance();
    // The fish is cleaned over the cell just behind the order table: the first cell of the sashimi course, or, with
    // none, a cell laid for the cleaning alone. The grid then stands where it stood, so that what comes next lays out
    // as it would without the cleaning; a nigiri course, which runs the other way, would otherwise start on the table.
    const int row = environment.CurrentPosition - 1;
    if (!FindStage<FishSlicePhaseData>(levelData)) {
        environment.MoveNext(-1);
        environment.CreateKitchenCell(*levelData->environmentData);
        environment.MoveNext(1);
    }
    const Vec3 position = environment.GetPosition({.z = row}) + PhaseOffset;
    fishCleaningPhase = Instantiate(phaseSoft.Require<FishCleaningPhase>(), position);
}

void FishCleaningPhaseData::Execute() {
    // Also empty when the mechanic was won after the level had been laid out.
    if (!fishCleaningPhase) {
        GameCycle::Instance().ToNextPhase();
        FishBillboards::HandOver();
        return;
    }
    fishCleaningPhase->SetFish(fishPrefabSoft.Load());
    fishCleaningPhase->SetKnife(knifePrefabSoft.Load());
    fishCleaningPhase->Launch(false);
    FishSlicePhaseData::ShowLevel(false);
    FishBillboards::SetForCleaning();
}

void FishCleaningPhaseData::Clear() {
    Destroy(std::exchange(fishCleaningPhase, nullptr));
}
