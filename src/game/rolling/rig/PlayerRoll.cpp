/*
 * Runs the rig through a rolling phase. `Launch` flies the camera in and drops the first roll;
 * after that each `PickupRoll` lifts the present roll into the stash and each `DropRoll` makes a
 * new one. The drops and pick-ups are tasks that wait for the chopsticks' animation, and they
 * share `Roll` and the pick-up flag. Lengths are summed over the present roll and the stash.
 */
#include "game/rolling/rig/PlayerRoll.h"

#include "game/rolling/boost/XSystem.h"
#include "game/rolling/hazards/RollGateChanger.h"
#include "game/rolling/rig/CameraTarget.h"
#include "game/rolling/rig/RollMover.h"
#include "game/rolling/rig/Sticks.h"
#include "game/rolling/roll/Roll.h"
#include "game/rolling/track/LevelObject.h"
#include "game/rolling/track/RollingPhaseData.h"

namespace {

constexpr float CarrySeconds = 0.5f;

}  // namespace

void PlayerRoll::OnCreate() {
    sticksDrop->Self().SetActive(false);
    sticksPickup->Self().SetActive(false);
}

RollMover* PlayerRoll::Mover() const {
    return Self().Get<RollMover>();
}

CameraTarget& PlayerRoll::CameraFollower() const {
    return Self().Require<CameraTarget>();
}

RollingPhaseData& PlayerRoll::RollingPhaseData() const {
    return *_rollingPhaseData;
}

LevelObject& PlayerRoll::CurrentRollLevelObject() const {
    return _rollingPhaseData->LevelObject();
}

void PlayerRoll::GoToStart(const ::RollingPhaseData& rollingPhaseData) {
    Self().SetPosition(rollingPhaseData.LevelObject().StartingPoint().WithY(maxHeightPosition));
}

void PlayerRoll::Reset(const ::RollingPhaseData& rollingPhaseData) {
    GoToStart(rollingPhaseData);
    IsRuning = false;
    stashRolls.clear();
    if (Mover()) Mover()->Reset();
}

void PlayerRoll::Launch(::RollingPhaseData& rollingPhaseData) {
    startZPosition = Self().Position().z;
    _rollingPhaseData = rollingPhaseData;
    CameraFollower().Prepare();
    StartTask(Launching());
    InitializeRollGates();
}

void PlayerRoll::InitializeRollGates() {
    for (RollGateChanger* gate : Scenes::FindAll<RollGateChanger>()) gate->SetPlayerRoll(*this);
}

Task PlayerRoll::Launching() {
    // The follower sets the camera's position every frame, so it has to be off while the camera
    // flies, or the two would fight over it.
    CameraFollower().SetActive(false);
    co_await CameraFollower().SetCameraPosition();
    CameraFollower().SetActive(true);
    DropRoll();
    IsRuning = true;
    GoToStart(*_rollingPhaseData);
}

Task PlayerRoll::Dropping() {
    // The phase's own filling comes first, then the rig's default.
    const Node* filling = _rollingPhaseData->RollSkin();
    Roll = Instantiate(rollPrefab);
    Roll->LevelObject = CurrentRollLevelObject();
    Roll->XSystem = _rollingPhaseData->XSystem();
    Roll->SetIngradient(filling ? *filling : *innerIngraident);
    Roll->Setup(*this);
    co_await sticksDrop->DoDrop(Roll, pathDrop, CarrySeconds);
    // Ends what `PickingUp` began: the flag spans both tasks and is cleared only once the new roll
    // is down.
    _inPickUpProcess = false;
    CameraFollower().Setup(*this);
    Roll->XSystem->IsActive = true;
}

Task PlayerRoll::PickingUp() {
    // Held separately, since a drop may put another roll into `Roll` while this task waits.
    const Ref<::Roll> finished = Roll;
    _inPickUpProcess = true;
    // Raises the camera's baseline to the finished roll's radius if that is larger, so further
    // growth is measured from there.
    CameraFollower().Setup(*this);
    finished->XSystem->IsActive = false;
    co_await sticksPickup->DoPickup(finished, pathPickup, CarrySeconds);
    finished->StopEmissionAll();
    // The roll is hidden, not destroyed, because its lengths still count in the totals.
    finished->Self().SetActive(false);
    finished->SetEnabled(false);
    stashRolls.push_back(finished);
}

void PlayerRoll::Stop() {
    IsRuning = false;
    // There may be no roll yet if the phase stops during the camera's flight.
    if (Roll) {
        Roll->StopEmissionAll();
        Roll->SetEnabled(false);
    }
    CameraFollower().SetActive(false);
}

void PlayerRoll::DestroyRoll() {
    Destroy(Roll);
}

// `length` picks which measure of `Roll` to add up, so the good and bad totals share one loop.
// Without a present roll the answer is 0, whatever the stash holds.
float PlayerRoll::SumOverRolls(float (::Roll::*length)() const) const {
    if (!Roll) return 0;
    float sum = std::invoke(length, *Roll);
    for (const Ref<::Roll>& stashed : stashRolls) sum += std::invoke(length, *stashed);
    return sum;
}

float PlayerRoll::TotalLenghtGoodSurfaces() const {
    return SumOverRolls(&::Roll::TotalLenghtGoodSurfaces);
}

float PlayerRoll::TotalLenghtBadSurfaces() const {
    return SumOverRolls(&::Roll::TotalLenghtBadSurfaces);
}
