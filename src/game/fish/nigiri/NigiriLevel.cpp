/*
 * Collects the beds and the finish line from the nodes below the course and measures its length.
 * `Prepare` has to run before `Lenght`, which reads the finish line that it finds.
 */
#include "game/fish/nigiri/NigiriLevel.h"

#include "game/fish/nigiri/NigiriPlate.h"
#include "game/rolling/track/FinishLine.h"

void NigiriLevel::Prepare() {
    finishLine = Self().GetInChildren<FinishLine>();
    const std::vector<NigiriPlate*> found = Self().GetAllInChildren<NigiriPlate>();
    plates.assign(found.begin(), found.end());
    for (NigiriPlate* plate : found) plate->Prepare();
}

float NigiriLevel::Lenght() const {
    // A straight distance, so a finish line set off sideways or in height makes the course longer
    // than its extent along z.
    return Vec3::Distance(Self().Position(), finishLine->Self().Position());
}
