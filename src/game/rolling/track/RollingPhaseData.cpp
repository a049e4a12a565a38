/*
 * Lays the floor for a rolling track ahead of play, then builds, starts, clears and scores the run
 * on it. Prepare comes first, since it stores the grid row from which Execute works out where the
 * phase stands. Execute makes the phase and its level object and launches both; the accessors at
 * the end dereference what it made, so they need a run that has not been cleared. The last
 * fraction outlives Clear, which lets GetResult still answer afterwards.
 */
#include "game/rolling/track/RollingPhaseData.h"

#include "game/core/screens/UIScreens.h"
#include "game/core/world/Environment.h"
#include "game/rolling/hud/WidgetSushiStash.h"
#include "game/rolling/rig/PlayerRoll.h"
#include "game/rolling/track/LevelObject.h"
#include "game/rolling/track/RollOrder.h"
#include "game/rolling/track/RollingPhase.h"
#include "game/screens/result/ScreenOrderCompletion.h"

void RollingPhaseData::Read(const DataReader& data) {
    data.Require("track", track);
    data.Field("filling", filling);
    data.Field("isBonus", _isBonus);
    data.Field("goodIngredients", _goodIngredients);
    data.Field("badIngredients", _badIngredients);
}

void RollingPhaseData::Prepare(LevelData* levelData) {
    Environment& environment = Environment::Instance();
    environment.MoveNext(1);
    curentPosition = environment.CurrentPosition;
    const float length = track.Require<::LevelObject>().Lenght();
    // Lays cells until they cover the track, rounding up: a length of 25 with cells of 10 gives
    // three, at 0, 10 and 20.
    for (float laid = 0; laid < length; laid += environment.gridScale.x) {
        environment.CreateKitchenCell(*levelData->environmentData);
        environment.MoveNext(1);
    }
}

void RollingPhaseData::Execute() {
    // A second Execute discards the earlier run first, or its nodes would stay in the scene beside
    // the new ones.
    if (_rollingPhase) Clear();
    const float cell = Environment::Instance().gridScale.x;
    // Half a cell back from the row's multiple: with cells of 10 and row 3, the phase starts at
    // 25.
    const Vec3 start = Vec3::Forward * (cell * curentPosition - cell / 2);
    _rollingPhase = Instantiate(phaseSoft.Require<Phases::Rolling::RollingPhase>(), start);
    _levelObject = Instantiate(track.Require<::LevelObject>(), _rollingPhase->Self());
    LaunchLevelObject();
    LaunchPhase();
}

void RollingPhaseData::LaunchLevelObject() {
    _levelObject->Launch();
}

void RollingPhaseData::LaunchPhase() {
    if (const auto screen = UIScreens::Instance().GetElement<ScreenOrderCompletion>()) screen->Clear();
    _rollingPhase->Launch();
    RollOrder().RegisterOrder(this);
    PlayerRoll().Reset(*this);
    PlayerRoll().Launch(*this);
}

void RollingPhaseData::Clear() {
    if (_levelObject) _levelObject->Dispose();
    if (_rollingPhase) _rollingPhase->Dismantle();
    _levelObject = nullptr;
    _rollingPhase = nullptr;
    if (const auto stash = UIScreens::Instance().GetElement<WidgetSushiStash>()) stash->ResetStash();
}

int RollingPhaseData::GetResult() {
    if (_isBonus) return 100;
    if (_goodIngredients.empty()) return 0;
    // Without a level object the fraction from the last call stands. The cast drops decimals
    // toward zero, so 0.755 gives 75 and -0.255 gives -25.
    if (_levelObject) resultFraction = _levelObject->GetResultStars();
    return int(resultFraction * 100);
}

LevelObject& RollingPhaseData::LevelObject() const {
    return *_levelObject;
}

Phases::Rolling::RollingPhase& RollingPhaseData::RollingPhase() const {
    return *_rollingPhase;
}

PlayerRoll& RollingPhaseData::PlayerRoll() const {
    return _rollingPhase->PlayerRoll();
}

XSystem& RollingPhaseData::XSystem() const {
    return _rollingPhase->XSystem();
}

RollOrder& RollingPhaseData::RollOrder() const {
    return _rollingPhase->RollOrder();
}
