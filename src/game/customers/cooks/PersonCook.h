#pragma once

#include "engine/Core.h"

class Animator;
class ScenePath;

/// A cook in the background, who walks a path back and forth for ever and pauses or cooks at its ends.
class PersonCook : public Component {
public:
    /// The first walk goes forward from `startDistance`.
    void Launch(ScenePath& way, float startDistance, bool cooksOnExit, bool cooksOnStart);
    void Idle();
    void Move(float startDistance);
    void Cook();
    void SetCooked();

    Ref<Animator> _animator;
    /// Path units a second, and the rate of turning.
    float _moveSpeed = 1;
    float _cookTime = 1;

private:
    /// Deactivation stops the round, so it is taken up again where it was.
    void OnEnable() override;

    Task StartMoving(float startDistance);
    Task Moving(float startDistance);
    Task Cooking();

    Ref<ScenePath> _path;
    float _delayToMove = 0;
    float _distance = 0;
    bool _isInverse = false;
    bool _cookOnExit = false, _cookOnStart = false;
};
