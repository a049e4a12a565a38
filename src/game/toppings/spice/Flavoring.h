#pragma once

#include "engine/Core.h"

class ParticleSystem;
class RewardSpice;
class SpawnSprinkles;

/// The spice mini-game: take a shaker from the row, then hold to have it spice one roll piece after another.
class Flavoring : public Component {
public:
    static constexpr int SpiceLayer = 12;

    /// They are spiced in this order.
    void AddRolls(const std::vector<Ref<Node>>& rolls);
    void SetFlavorings(const std::vector<Prefab<SpawnSprinkles>>& common, const Prefab<SpawnSprinkles>& special);
    void SetDefaultFlavorings();
    /// Hears the finger go down and up.
    void InputCheck(bool isDown);
    /// Goes on to the next piece after a burst.
    void UpFlavoring();
    /// Ends when the last piece has been spiced.
    Task PrepareFlavoring();

    bool IsShaking() const { return isShaking; }
    Ref<SpawnSprinkles> CurrentSpice() const { return currentSpice; }

    /// Two common shakers, then the special one.
    std::vector<Prefab<SpawnSprinkles>> defaultFlavorings;
    /// Seconds of each move of a shaker.
    float durationShaking = 0;
    Curve _shakeCurve;
    std::vector<Ref<Node>> commonSpicesPlace;
    Ref<Node> rewardSpicePlace;
    Prefab<> starsVFX;
    /// The puff of each burst; optional.
    Prefab<ParticleSystem> _sprinklesParticlePrefab;
    bool isCompleted = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Pick();
    void Take(SpawnSprinkles& spice);
    void Dip();
    void Burst();
    void Finish();
    Task Leave();
    Vec3 OverCurrentPiece(float height) const;

    std::vector<Ref<Node>> slicedRolls;
    int slicedRollId = 0;
    Ref<SpawnSprinkles> currentSpice;
    Ref<Node> starsEffect;
    Ref<RewardSpice> rewardSpice;
    bool isSprinkling = false;
    bool isShaking = false;
    /// The held shaker's move.
    Tween tweener;
};
