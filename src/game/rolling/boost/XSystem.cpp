/*
 * Turns rolling over sheets into a multiplier and the multiplier into a speed stage. Each frame
 * OnUpdate shows the value, compares the roll's surface with the last known state, and gains or
 * drains through Change, which passes the whole part to SelectStage. InitializeWithRoll must come
 * first, as nothing is gained or drained without a rig and its roll.
 */
#include "game/rolling/boost/XSystem.h"

#include "game/core/screens/UIScreens.h"
#include "game/rolling/boost/RollSettings.h"
#include "game/rolling/hud/WidgetXBoost.h"
#include "game/rolling/rig/PlayerRoll.h"
#include "game/rolling/roll/Roll.h"

void XSystem::InitializeWithRoll(PlayerRoll& playerRoll) {
    Instance = this;
    // Works through Instance, so that must be set before this call.
    RollSettings::ApplySpeeds();
    _widgetXBoost = UIScreens::Instance().GetElement<WidgetXBoost>();
    _playerRoll = playerRoll;
    Reset();
    for (const Ref<IXSystemStage>& stage : stages) stage->OnPrepare(playerRoll);
}

void XSystem::Reset() {
    _multiplier = 0;
    IsActive = false;
}

void XSystem::BeginCollect() {
    IsActive = isNowCollect = true;
}

void XSystem::EndCollect() {
    isNowCollect = false;
    time = timeoutToDeplete;
}

void XSystem::Stop() {
    IsActive = false;
    for (int i = int(stages.size()) - 1; i > 0; --i) stages[i]->OnExit(-1);
}

float XSystem::GetMultiplierAtStep(int step) const {
    // There are three rates for four steps, so step 3 gains at the rate of step 2.
    return stepMultipliers[std::clamp(step, 0, int(stepMultipliers.size()) - 1)];
}

void XSystem::OnUpdate() {
    if (_widgetXBoost) _widgetXBoost->SetProgressValue(_multiplier);
    if (!_playerRoll || !_playerRoll->Roll) return;
    const Roll& roll = *_playerRoll->Roll;

    if (isNowCollect) Change(GetMultiplierAtStep(Step));
    if (roll.IsCollectSurafceNow && !isNowCollect) BeginCollect();
    if (!roll.IsCollectSurafceNow && isNowCollect) EndCollect();
    if (!IsActive || isNowCollect) return;

    if (roll.IsOnDeck()) {
        // The bare table drains at once and leaves the grace time untouched.
        Change(-speedBrakeDeplete);
    } else if (time >= 0) {
        time -= Time::Delta();
    } else {
        Change(-speedTimeoutDeplete);
    }
}

void XSystem::Change(float rate) {
    SetMultiplier(_multiplier + rate * Time::Delta());
    // At a rate of 2, a frame of 0.05 s lifts 1.95 to 2.05, so Step becomes 2. The cap of 3.99
    // keeps it at 3 or less.
    Step = Math::FloorToInt(_multiplier);
    SelectStage(Step);
}

void XSystem::SelectStage(int index) {
    if (selectedStage >= 0) stages[selectedStage]->OnStay();
    index = std::min(index, int(stages.size()) - 1);
    if (index == selectedStage) return;
    // Going from stage 1 to 2 passes 1 to both calls, and falling back passes -1. Before the first
    // selection there is no stage to leave.
    if (selectedStage >= 0) stages[selectedStage]->OnExit(index - selectedStage);
    stages[index]->OnEnter(index - selectedStage);
    selectedStage = index;
}
