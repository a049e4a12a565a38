#pragma once

#include "engine/ui/Sprite.h"
#include "game/core/order/IOrder.h"

class FishSliceLevel;
class PhaseProgressBar;
class SlicePlayer;

/// Slicing a course of slabs along their guide lines. It leaves the strips in `GameStash::Slices`.
class FishSlicePhase : public Component, public IOrder {
public:
    bool IsAccount() const override { return true; }
    OrderPhaseType PhaseType() const override { return OrderPhaseType::FishSlice; }
    /// The mean of the slabs, less the penalties; never below 0.
    int GetResult() override;

    void Prepare(const Node& levelPrefab);
    /// Null gives the player's knife.
    void SetKnife(const Node* knifePrefab);
    void Launch();
    void UpdateBadObstacleInfluence(int obstacleInfluence) { _badObstaclesInfluence += obstacleInfluence; }
    ::SlicePlayer& SlicePlayer() const;

    Ref<::SlicePlayer> player;
    Ref<FishSliceLevel> Level;
    SpritePtr tutorialSprite;
    Prefab<PhaseProgressBar> _phaseProgressBarPrefab;

private:
    void OnUpdate() override;
    void OnComplete();

    Ref<PhaseProgressBar> _phaseProgressBar;
    bool isFinish = false;
    int _badObstaclesInfluence = 0;
};
