/*
 * Turns the first solid contact with a key into a pickup: the collider goes off, effects appear,
 * the model shrinks and the collector counts the key. In a level without a key, OnStart removes
 * the component instead.
 */
#include "game/progression/keys/LevelKey.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/core/audio/Sounds.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/progression/PickUpPicture.h"
#include "game/progression/keys/KeyCollector.h"

namespace {

bool LevelHasKey() {
    return Runtime::Instance().CurrentLevelData()->WithKey();
}

}  // namespace

void LevelKey::OnCreate() {
    _collider = Self().GetInChildren<Collider>();
    _animator = Self().Get<Animator>();
}

void LevelKey::OnStart() {
    _keyCollector = KeyCollector::Instance();
    if (!LevelHasKey()) Destroy(this);
}

void LevelKey::OnTriggerEnter(Collider& other) {
    if (!other.IsTrigger()) OnDetectCollision();
}

void LevelKey::OnDetectCollision() {
    // A contact before OnStart finds no collector and is ignored. The flag, set ahead of the
    // effects, keeps a second collider from counting the same key again.
    if (_collected || !_keyCollector || !LevelHasKey()) return;
    _collected = true;
    Deactivate();
    Instantiate(_pickUpEffectPrefab, _centerKey->Position());
    CreateDetectInfo();
    Hide();
    _keyCollector->CollectKey();
    Sounds::Play(&Sounds::keyCollect);
}

void LevelKey::Deactivate() {
    _collider->SetEnabled(false);
    _animator->SetEnabled(false);
}

void LevelKey::Hide() {
    Tween::Scale(_centerKey, 0, 0.2f).OnComplete(this, [this] { _centerKey->SetActive(false); });
}

void LevelKey::CreateDetectInfo() {
    ShowPickUpPicture(_keySpritePrefab, Self().Position());
}
