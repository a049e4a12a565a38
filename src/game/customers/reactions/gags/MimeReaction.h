#pragma once

#include "game/customers/reactions/gags/Shards.h"

class Camera;
class MeshRenderer;
class Person;

/// The mime feels along an unseen pane, knocks, and the picture itself shatters.
class MimeReaction : public Component {
public:
    void Launch(Person& person);

    Ref<Node> _mainQuad;
    std::vector<Ref<MeshRenderer>> _quads;
    Ref<Camera> snapshotCamera;
    float _shardForce = 100;
    float _shardRadius = 50;
    Ref<Node> _explosionCenter;
    float _boostGravity = 1;  ///< Units a second by which the shards sink, on top of their fall.
    bool _useBoostGravity = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    Task Play(Ref<Person> person);
    void PaintPanes();

    Shards _shards;
};
