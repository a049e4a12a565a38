/*
 * Fakes a breaking screen: the view is photographed onto panes, which take the place of the real
 * customer and dish and are then blown apart. The shards are listed at creation and held before
 * the blast; after it the update adds its own downward movement.
 */
#include "game/customers/reactions/gags/MimeReaction.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/animation/Animator.h"
#include "game/customers/Person.h"
#include "game/customers/reactions/Staging.h"
#include "game/customers/reactions/Snapshot.h"

using namespace Staging;

void MimeReaction::OnCreate() {
    _shards = Shards(*_mainQuad);
    Hide(_mainQuad);
}

void MimeReaction::Launch(Person& person) {
    StartTask(WhileThere(person, person._finishDish, Play(person)));
}

Task MimeReaction::Play(Ref<Person> person) {
    co_await Wait(1);
    person->PlayEmotion(EmotionType::Mime);
    // Held while the quad is still hidden, so that no shard has fallen by the time it is shown.
    _shards.Hold();
    person->_animator->SetTrigger("mime");
    co_await Wait(3.475f);

    // The picture comes first: with the customer and dish already hidden they would be missing
    // from it, and with the quad shown it could be in the shot itself.
    PaintPanes();
    Show(_mainQuad);
    Hide(person->_animator);
    Hide(person->_finishDish);
    _shards.Blast(_shardForce, _explosionCenter->Position(), _shardRadius);
    _useBoostGravity = true;
}

void MimeReaction::PaintPanes() {
    const Camera& view = *Camera::Main();
    // The same field of view and pose make the picture match what the main camera sees.
    snapshotCamera->fieldOfView = view.fieldOfView;
    snapshotCamera->Self().SetPosition(view.Self().Position()).SetRotation(view.Self().Rotation());
    // Every pane would get the same picture, so one is taken for all.
    const TexturePtr picture = SquareSnapshot(*snapshotCamera);
    for (const Ref<MeshRenderer>& pane : _quads) pane->OwnMaterial().SetMainTexture(picture);
}

void MimeReaction::OnUpdate() {
    if (!_useBoostGravity) return;
    for (const Ref<Rigidbody>& shard : _shards.Bodies()) shard->Self().Translate(Vec3::Down * _boostGravity * Time::Delta());
}
