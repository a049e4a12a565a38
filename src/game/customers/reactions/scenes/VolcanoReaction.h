#pragma once

#include "engine/Core.h"

class Animator;
class Person;
class Volcano;

/// Two volcanoes erupt beside the dish and a third from under it, while the tips jar hides.
class VolcanoReaction : public Component {
public:
    void Launch(Person& person, Node& dish);

    std::array<Ref<Volcano>, 3> _volcanos;
    Ref<Node> _plateShakePart;
    Ref<Animator> _plateShaker;

private:
    void OnDestroy() override { BringJarBack(); }
    Task Erupt(Ref<Person> person, Ref<Node> dish);
    Task Play(Ref<Person> person, Ref<Node> dish);
    void ClearTheCounter(Ref<Node> dish);
    Task Rumble();
    void BringJarBack();

    Ref<Node> _tipsBank;
    Vec3 tipsBankScale;
};
