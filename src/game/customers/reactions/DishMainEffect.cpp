/*
 * Carries a dish's effect from its stashed template to its removal. Stash settles which template
 * wins, and OnCreate brings the copy in, either growing as a whole or part by part. The movable
 * part first copies a target's position in OnLateUpdate and then becomes its child;
 * UpdateMoveObjectParentToMove takes it back and holds it at another anchor through KeepAt. Kill
 * plays the way out, and Vanish then clears the stash and destroys the effect.
 */
#include "game/customers/reactions/DishMainEffect.h"

#include "game/core/order/GameStash.h"
#include "game/customers/reactions/Staging.h"
#include "game/customers/reactions/scenes/SailorReaction.h"

void DishMainEffect::Stash(const Prefab<DishMainEffect>& effect, EmotionType emotion) {
    Prefab<DishMainEffect>& stashed = GameStash::DishMainEffectPrefab;
    // On equal orders the newcomer wins: over a stashed order of 2, another 2 replaces it and a 1
    // is dropped.
    if (!effect || (stashed && effect->Order() < stashed->Order())) return;
    stashed = effect;
    // With `Default`, an emotion stashed earlier stays, even though the effect is replaced.
    if (emotion != EmotionType::Default) GameStash::PersonFinishEmotion = emotion;
}

bool DishMainEffect::HasPartsFor(EmotionType emotion) const {
    using enum EmotionType;
    switch (emotion) {
        case Raspberry: return _bearReaction && _moveableObject;
        // The movable part alone is not enough here; it must have at least one child.
        case Kiwi: return _moveableObject && _moveableObject->ChildCount() > 0;
        case Alien: return bool(_alienRay);
        case Oreo: return bool(_oreoReaction);
        case Present: return bool(_christmassTree);
        case Kinder: return bool(_kinderReaction);
        case Amongus: return bool(_amongusReaction);
        case Pringles: return bool(_pringlesReaction);
        case Fries: return bool(_friesReaction);
        case Sneaker: return bool(_sneakerReaction);
        case Gas: return bool(_gasReaction);
        case Mime: return bool(_mimeReaction);
        case Fireman: return bool(_firemanReaction);
        case Policeman: return bool(_policemanReaction);
        case Naked: return bool(_nakedReaction);
        case Thief: return bool(_thiefReaction);
        case Alchemist: return bool(_alchemistReaction);
        case Sailor: return bool(_sailorReaction);
        case Pepper: return bool(_pepperReaction);
        case Redbull: return bool(_redmuleReaction);
        case IceCream: return bool(_iceCreamReaction);
        case Burger: return bool(_burgerReaction);
        case Pizza: return bool(_pizzaReaction);
        case Volcano: return bool(_volcanoReaction);
        case Bubbles: return bool(_bubblesReaction);
        // Emotions without a case of their own need no part checked and pass.
        default: return true;
    }
}

void DishMainEffect::OnCreate() {
    // Read before the scale is zeroed, because the node that grows may be this one.
    _startScale = Self().LocalScale();
    if (_immediateSpawn) {
        StartTask(ShowOneByOne());
        return;
    }
    Node& scaler = _scalerObject ? *_scalerObject : Self();
    // The goal is the x of the effect's own scale, even when a separate scaler grows: (2, 2, 2)
    // ends at 2.
    Tween::Scale(scaler.SetLocalScale(_zeroScale), _startScale.x, _spawnDuration).Delay(_spawnDelay);
}

Task DishMainEffect::ShowOneByOne() {
    // All parts are hidden before the first wait, so none shows ahead of its turn. With 5 parts
    // and a delay of 0.1, the last appears 0.4 seconds after the first.
    for (const Ref<Node>& part : _additionalObjects) Staging::Hide(part);
    for (const Ref<Node>& part : _additionalObjects) {
        Staging::Show(part);
        co_await Wait(_delayBetweenSpawnObjects);
    }
}

void DishMainEffect::ActivateOnDishEffect(Node& finishDish) {
    if (!_onDishEffect) return;
    // As a child of the dish the object moves with it. The local position set below replaces the
    // world position given here.
    Instantiate(_onDishEffect, finishDish.Position(), Quat::Identity, finishDish)
        .SetLocalPosition(_specificLocalTransform.specificPosition)
        .SetLocalScale(_specificLocalTransform.specificScale);
}

void DishMainEffect::MoveObjectToTarget(Ref<Node> targetPosition) {
    if (!_moveableObject) return;
    _isTargeted = true;
    _moveableObject->SetPosition(targetPosition->Position());
    targetFollow = targetPosition;
    After(_delayMoveObjectToParent, [this] {
        _isTargeted = false;
        // The target is cleared as it is taken, which ends the following. Part and target are
        // tested because either may have been destroyed during the delay.
        const Ref<Node> target = std::exchange(targetFollow, nullptr);
        if (_moveableObject && target) _moveableObject->SetParent(target);
    });
}

void DishMainEffect::OnLateUpdate() {
    if (!_isTargeted || !_moveableObject || !targetFollow) return;
    _moveableObject->SetPosition(targetFollow->Position());
    if (_moveableObjectFolorRotation) _moveableObject->SetRotation(targetFollow->Rotation());
}

void DishMainEffect::UpdateMoveObjectParentToMove(Ref<Node> newParent) {
    if (!_moveableObject) return;
    // Back under the effect, the part no longer moves with its former parent.
    _moveableObject->SetParent(this);
    StartTask(KeepAt(newParent));
}

Task DishMainEffect::KeepAt(Ref<Node> anchor) {
    // Runs until the part or the anchor is gone.
    while (true) {
        co_await EndOfFrame();
        if (!_moveableObject || !anchor) break;
        _moveableObject->SetPosition(anchor->Position());
    }
}

void DishMainEffect::LetGo(Node& prop) {
    prop.SetParent(nullptr);
    // Once it has no parent, the prop would survive the effect, so it is listed here for Kill to
    // destroy.
    letGo.emplace_back(prop);
}

void DishMainEffect::Kill() {
    // The node lives on while it shrinks, so a second call can still arrive and must not start
    // another exit.
    if (std::exchange(killed, true)) return;
    for (const Ref<Node>& prop : letGo) Destroy(prop);
    // Before anything shrinks, since the camera may be riding on it.
    if (_sailorReaction) _sailorReaction->Release();
    if (_additionalObjects.empty()) {
        Tween::Scale(this, 0, _hideDuration).OnComplete(this, [this] { Vanish(); });
        return;
    }
    // With additional objects each part shrinks by itself, and the effect goes after a fixed 0.35
    // seconds; `_hideDuration` plays no role.
    for (const Ref<Node>& part : _additionalObjects) Tween::Scale(part, 0, Staging::PopSeconds);
    Tween::Call(this, 0.35f, [this] { Vanish(); });
}

void DishMainEffect::Vanish() {
    // Emptied so that the next effect has no earlier order to beat. The stashed emotion is left as
    // it is.
    GameStash::DishMainEffectPrefab = {};
    Destroy(this);
}
