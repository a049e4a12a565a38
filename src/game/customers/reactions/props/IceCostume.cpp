/*
 * Raises the cut plane and the frost effect together, over the same time and curve. When the plane
 * arrives, the customer is hung on the ice and tinted, and the drop animation starts only after
 * the tint is complete.
 */
#include "game/customers/reactions/props/IceCostume.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/animation/Animator.h"
#include "game/customers/Person.h"

void IceCostume::Launch(Person& freezedPerson) {
    const Vec3 top = _topPoint->Position();
    Node& frost = Instantiate(freezingEffect, _cutPlane->Position(), freezingEffect->Rotation(), this);
    Tween::Move(_cutPlane, top, _speedOfIce).Ease(_curveIce).OnComplete(this, [this, person = Ref(freezedPerson)] {
        OnPersonFreezed(person);
    });
    Tween::MoveY(frost, top.y, _speedOfIce).Ease(_curveIce).OnComplete(frost, [&frost] { Destroy(frost); });
}

void IceCostume::OnLateUpdate() {
    // The material holds just a copy of the position, so it is refreshed every frame for the ice
    // to follow the moving plane.
    _iceBody->Require<Renderer>().OwnMaterial().SetVector("_CutPlanePos", Vec4(_cutPlane->Position(), 0));
}

void IceCostume::OnPersonFreezed(Ref<Person> freezedPerson) {
    // If the customer has gone during the rise, neither the tint nor the drop follows.
    if (!freezedPerson) return;
    freezedPerson->Self().SetParent(_iceBody);
    Renderer* body = freezedPerson->characterRenderer.Get();
    const auto tint = [body](Color color) { body->OwnMaterial().SetMainColor(color); };
    Tween::Value(body, body->SharedMaterial()->MainColor(), _blueSkinColor, 0.5f, tint).OnComplete(this, [this] {
        _animator->SetTrigger("drop");
    });
}
