#pragma once

#include "engine/Core.h"

class Camera;
class Person;
class WidgetNakedGirl;

/// The starlet poses for photos, and a passing officer ends up in the last one.
class NakedGirlReaction : public Component {
public:
    /// For the customer to host.
    Task Launch(Person& person, Node& finishDish);

    Ref<Node> _phone;
    Prefab<> _photoFx;
    Ref<Node> _fxPoint;
    Ref<Node> _policeman;
    float _durationMove = 1;
    float _policemanOffset = 20;
    Ref<Camera> snapshotCamera;
    Ref<Node> _photoPart;  ///< Seen only by the snapshot.

private:
    void OnCreate() override;
    void OnDisable() override;
    Task Play(Ref<Person> person, Ref<Node> dish);
    Task Flash(float pause);
    void SendPolicemanPast(const Person& person);
    Task TakePhoto();

    Ref<WidgetNakedGirl> _widgetNakedGirl;
};
