/*
 * Runs a photo session: three flashes, an officer passing, then a snapshot shown in a screen
 * widget. The widget belongs to UIScreens and is fetched once in OnCreate, so it is shared state
 * that this reaction has to put back. OnDisable does that even when the script is cut short.
 */
#include "game/customers/reactions/acted/NakedGirlReaction.h"

#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"
#include "game/core/screens/UIScreens.h"
#include "engine/animation/Animator.h"
#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"
#include "game/customers/reactions/Snapshot.h"
#include "game/customers/reactions/props/WidgetNakedGirl.h"

using namespace Staging;

void NakedGirlReaction::OnCreate() {
    _widgetNakedGirl = UIScreens::Instance().GetElement<WidgetNakedGirl>();
}

void NakedGirlReaction::OnDisable() {
    if (!_widgetNakedGirl) return;
    // Only needed if the script did not get to its own Hide.
    if (_widgetNakedGirl->IsRunning()) _widgetNakedGirl->Hide(true);
    // Drops the widget's hold on the snapshot texture.
    _widgetNakedGirl->PhotoRawImage().SetTexture(nullptr);
}

Task NakedGirlReaction::Launch(Person& person, Node& finishDish) {
    return WhileThere(person, finishDish, Play(person, finishDish));
}

Task NakedGirlReaction::Play(Ref<Person> person, Ref<Node> dish) {
    person->MakeNakedGirlPosing();
    Show(_phone);
    Attach(_phone, *person->_rightHand);
    co_await Wait(0.5f);
    co_await Flash(1);
    co_await Flash(1);
    // Not awaited: the officer moves while the last flash goes off a tenth of a second later.
    SendPolicemanPast(*person);
    co_await Wait(0.1f);
    co_await Flash(1);

    co_await TakePhoto();
    co_await Wait(0.3f);
    Hide(person->_animator);
    Hide(dish);
    co_await Wait(2);
    Tween::Scale(_widgetNakedGirl->PhotoRawImage(), 0, 0.2f);
    _widgetNakedGirl->Hide(false);
}

Task NakedGirlReaction::Flash(float pause) {
    Instantiate(_photoFx, _fxPoint->Position(), _fxPoint->Rotation(), _fxPoint->Parent());
    co_await Wait(pause);
}

void NakedGirlReaction::SendPolicemanPast(const Person& person) {
    const Vec3 spot = person.Self().Position().WithY(person._rightHand->Position().y);
    Show(_policeman);
    // He passes through the customer's spot along z, at hand height: with an offset of 20 he goes
    // from 20 before it to 20 beyond.
    _policeman->SetPosition(spot + Vec3::Back * _policemanOffset);
    Tween::MoveZ(_policeman, spot.z + _policemanOffset, _durationMove).OnComplete(this, [this] { Hide(_policeman); });
}

Task NakedGirlReaction::TakePhoto() {
    _widgetNakedGirl->Show(false);
    Show(_photoPart);
    // Gives the photo part a frame to become active before the camera is read; it is hidden again
    // a frame after the snapshot.
    co_await NextFrame();
    _widgetNakedGirl->PhotoRawImage().SetTexture(SquareSnapshot(*snapshotCamera));
    co_await NextFrame();
    Hide(_photoPart);
    co_await NextFrame();
}
