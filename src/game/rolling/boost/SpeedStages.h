#pragma once

#include "engine/Core.h"
#include "game/rolling/boost/IXSystemStage.h"

class ParticleSystem;

/// What every stage does: it sets the roll's speed, the pace of the haptics and the width of the view.
class SpeedStage : public Component, public IXSystemStage {
public:
    float Speed() const override { return rollSpeed; }
    void SetSpeed(float speed) override { rollSpeed = speed; }
    void OnPrepare(PlayerRoll& playerRoll) override;
    void OnEnter(int direction) override;
    void OnExit(int) override {}
    void OnStay() override {}

protected:
    explicit SpeedStage(int hapticLevel) : hapticLevel(hapticLevel) {}
    virtual float CameraBoost() const { return 0; }

    Ref<PlayerRoll> _playerRoll;

private:
    int hapticLevel;
    float rollSpeed = 3;
};

/// A stage above the first, with particles and a changed view.
class BoostStage : public SpeedStage {
public:
    void OnEnter(int direction) override;
    void OnExit(int direction) override;
    /// Keeps the particles at the roll.
    void OnStay() override;

    Ref<ParticleSystem> speedParticle;
    /// Narrows the view in place of widening it.
    bool _decreaseMode = false;
    float _cameraBoostPercent = 10;

protected:
    using SpeedStage::SpeedStage;
    float CameraBoost() const override { return _decreaseMode ? -_cameraBoostPercent : _cameraBoostPercent; }
};

class Speed0 : public SpeedStage {
public:
    Speed0() : SpeedStage(1) {}
};

class Speed1 : public BoostStage {
public:
    Speed1() : BoostStage(2) {}
};

class Speed2 : public BoostStage {
public:
    Speed2() : BoostStage(3) {}
};

/// Top speed, which also recolours the kitchen and gives the roll its streaks.
class Speed3 : public BoostStage {
public:
    Speed3() : BoostStage(4) {}
    void OnPrepare(PlayerRoll& playerRoll) override;
    void OnEnter(int direction) override;
    void OnExit(int direction) override;
    void OnStay() override {}

    Color colorA, colorB;

private:
    void Show(Color kitchenA, Color kitchenB, bool hasStreaks);

    Color previusColorA, previusColorB;
};
