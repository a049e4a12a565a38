#pragma once

#include "engine/ui/Sprite.h"
#include "game/toppings/shakers/Decorator.h"

class ParticleSystem;

/// A shaker that throws a burst of pieces with each stroke.
class SprinkleDecorator : public Decorator {
public:
    /// The share of the bar that one shake fills.
    static constexpr float amountForOneDecorating = 1.f / 9;

    void PrepareDecorate() override {}
    void StartDecorate() override;
    /// A stroke under way is finished.
    void StopDecorate() override { isShaking = false; }
    void OnReturnDecorator() override;
    /// One burst, while there is fuel.
    void SpawnSprinkles();

    // All shakers share one tip, which returns when the player has not shaken for a while.
    static constexpr float _delayBetweenTutorials = 4;
    static inline double& _lastTimeTutorial = RunStatic<double>(0.);
    static inline bool& _isTutorialActivated = RunStatic<bool>(false);
    static inline SpritePtr& _tutorialSprite = RunStatic<SpritePtr>();

    /// The puff of each shake; optional.
    Prefab<ParticleSystem> sprinklesParticlePrefab;
    /// The mouth.
    Ref<Node> spawnParticlePosition;
    Color particlesColor;
    float downShakingTime = 0.3f;
    float upShakingTime = 0.5f;
    Curve shakeCurve;
    float delayBetweenShakes = 0.1f;
    /// The height of a stroke.
    float diveDistanse = 1.5f;
    std::vector<Prefab<>> sprinkles;
    int sprinklesCountForShake = 10;
    float sprinkleRadius = 1.3f;
    /// The largest sideways impulse that a piece gets.
    float _forceSpawnBoost = 0;

private:
    void OnUpdate() override;
    Task Shake();
    void StartStroke(float degrees, float rise, float seconds);
    void Puff();

    Tween rotationTweener, moveTweener;
    bool isShaking = false;
    bool shakeIsComplete = true;
};
