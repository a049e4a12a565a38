#pragma once

#include "engine/Core.h"

class Animator;
class Person;

/// The sailor takes the wheel, and the whole bar rolls like a ship: camera, dish, tips jar and all.
class SailorReaction : public Component {
public:
    void Launch(Person& person, Node& finishDish);
    /// Gives back the camera and the jar, wherever the script has got to.
    void Release();

    Ref<Node> _wheel;
    Ref<Node> _cameraFixer, _cameraCenter, _dishFixer, _dishCenter;  ///< Fixers are placed; centres carry.
    Ref<Animator> _wheelAnimator, _cameraAnimator, _dishAnimator;
    Curve _tipsBackCurve;
    std::array<Ref<Node>, 5> _fxs;
    Prefab<> cameraEffect;
    Vec3 _leftCameraFxPosition, _leftCameraFxRotation, _rightCameraFxPosition, _rightCameraFxRotation;

private:
    void OnCreate() override { _wheel->SetActive(false); }
    void OnDestroy() override { Release(); }
    void OnUpdate() override;
    Task Sail(Ref<Person> person);
    Task Play(Ref<Person> person);
    void Board(const Person& person);
    Task Splash();

    Ref<Node> _finishDish, _tipsBank;
    Vec3 _startTipsPosition, _startDishPosition, _tipsDishDifference;
    bool _inProcess = false;
    Vec3 velocity;
    Ref<Node> camera, cameraParent;
    Tween tipsReturn;
};
