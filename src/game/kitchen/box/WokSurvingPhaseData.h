/*
 * Creates the folding phase from its prefab and launches it on Execute, then destroys it on Clear.
 */
#pragma once

#include "game/core/level/GamePhase.h"
#include "game/kitchen/box/WokSurvingPhase.h"

/// Closing the noodle box, where it stands.
class WokSurvingPhaseData : public GamePhase {
public:
    void Execute() override {
        // A repeated Execute keeps the phase that is already running; Clear empties the reference,
        // so the next one starts afresh.
        if (_wokSurvinghPhase) return;
        _wokSurvinghPhase = Instantiate(phaseSoft.Require<WokSurvingPhase>());
        _wokSurvinghPhase->Launch();
    }
    void Clear() override { Destroy(std::exchange(_wokSurvinghPhase, nullptr)); }
    void Prepare(LevelData* /*levelData*/) override {}
    Handover Needs() const override { return Handover::NoodleBox; }

private:
    Ref<WokSurvingPhase> _wokSurvinghPhase;
};
