/*
 * Rocks the dish, the camera and the tips jar like a ship at sea. Boarding notes where the jar
 * stood and which parent the camera had, then hangs the camera and the dish on animated centres;
 * the update makes the jar trail the dish while the rocking lasts. Release gives the jar and the
 * camera back, so it has to follow every boarding.
 */
#include "game/customers/reactions/scenes/SailorReaction.h"

#include "engine/render/Camera.h"
#include "engine/animation/Animator.h"
#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"
#include "game/customers/reactions/TipsJar.h"

using namespace Staging;

namespace {

constexpr float RockingSeconds = 3.5f, SettlingSeconds = 1.55f;
constexpr float JarSmoothTime = 0.035f;
// Added up, the splashes come at 0.2, 1, 1.7, 2.4 and 3.1 seconds, inside the 3.5 of rocking. Each
// effect in _fxs needs an entry here.
constexpr std::array PauseBeforeSplash{0.2f, 0.8f, 0.7f, 0.7f, 0.7f};

}  // namespace

void SailorReaction::Launch(Person& person, Node& finishDish) {
    _finishDish = finishDish;
    StartTask(Sail(person));
}

Task SailorReaction::Sail(Ref<Person> person) {
    co_await WhileThere(person, _finishDish, Play(person));
    Release();
}

Task SailorReaction::Play(Ref<Person> person) {
    Board(*person);
    co_await Wait(0.3f);
    person->MakeSailor();
    co_await Wait(0.3f);

    for (const Ref<Animator>& animator : {_wheelAnimator, _cameraAnimator, _dishAnimator}) animator->SetTrigger("start");
    StartTask(Splash());
    co_await Wait(RockingSeconds);
    // Ends the following first, or the update would pull the jar against the tween that takes it
    // home.
    _inProcess = false;
    tipsReturn = Tween::Move(_tipsBank, _startTipsPosition, SettlingSeconds).Ease(_tipsBackCurve);
    co_await Wait(SettlingSeconds);
}

void SailorReaction::Board(const Person& person) {
    _inProcess = true;
    _tipsBank = TipsJar();
    _startDishPosition = _finishDish->Position();
    if (_tipsBank) _startTipsPosition = _tipsBank->Position();
    // The offset the jar keeps: with the dish at x = 4 and the jar at 1 it is 3, so a dish swung
    // to 6 draws the jar towards 3.
    _tipsDishDifference = _startDishPosition - _startTipsPosition;

    _wheel->SetPosition(person.Self().Position().WithY(_startDishPosition.y) + Vec3{5, 0, 0});
    PopIn(_wheel);
    _cameraFixer->SetPosition(_wheel->Position());
    _dishFixer->SetPosition(_startDishPosition);
    camera = Camera::Main()->Self();
    // Noted before the camera is moved, as Release needs it to put the camera back.
    cameraParent = camera->Parent();
    camera->SetParent(_cameraCenter);
    _finishDish->SetParent(_dishCenter);
}

void SailorReaction::OnUpdate() {
    if (!_inProcess || !_tipsBank || !_finishDish) return;
    const Vec3 target = _finishDish->Position() - _tipsDishDifference;
    _tipsBank->SetPosition(Vec3::SmoothDamp(_tipsBank->Position(), target, velocity, JarSmoothTime, Time::Delta()));
}

Task SailorReaction::Splash() {
    for (size_t wave = 0; wave < _fxs.size(); ++wave) {
        co_await Wait(PauseBeforeSplash[wave]);
        // Release clears the camera, and the waves still to come are then dropped.
        if (!camera) break;
        Show(_fxs[wave]);
        const bool left = wave % 2 == 0;
        Instantiate(cameraEffect, camera)
            .SetLocalPosition(left ? _leftCameraFxPosition : _rightCameraFxPosition)
            .SetLocalEuler(left ? _leftCameraFxRotation : _rightCameraFxRotation);
    }
}

void SailorReaction::Release() {
    _inProcess = false;
    // A tween still running would go on moving the jar after it has been put back.
    tipsReturn.Kill();
    // The reference is emptied as it is used, so calling this again changes nothing.
    if (_tipsBank) std::exchange(_tipsBank, nullptr)->SetPosition(_startTipsPosition);
    if (camera) std::exchange(camera, nullptr)->SetParent(cameraParent);
}
