/*
 * Moves the node by the distance travelled along its path, then drags the trailer after it, so the
 * trailer follows this frame's hitch position.
 */
#include "game/rolling/hazards/PathFollower.h"

void PathFollower::OnStart() {
    if (path) path->pathUpdated.Subscribe(this, [this] { OnPathChanged(); });
    if (_pricep && _targetFollow) anchor = Vec3::Distance(_pricep->Position(), _targetFollow->Position());
}

void PathFollower::OnUpdate() {
    if (!path) return;
    distanceTravelled += speed * Time::Delta();
    Self().SetPosition(path->PointAt(distanceTravelled, endOfPathInstruction));
    Self().SetRotation(path->RotationAt(distanceTravelled, endOfPathInstruction));
    TowTrailer();
    if (DestroyOnCompletePath && distanceTravelled >= path->Length()) DestroyWithTrailer();
}

void PathFollower::OnPathChanged() {
    if (!path) return;
    // Carries on from the point of the changed path nearest to the node, as the old distance may
    // now lie elsewhere.
    distanceTravelled = path->ClosestDistance(Self().Position());
    Log::Info("distanceTravelled {}", distanceTravelled);
}

void PathFollower::TowTrailer() {
    if (!_pricep) return;
    if (_pricep->Parent()) _pricep->SetParent(nullptr);
    if (!_targetFollow) return;
    const Vec3 hitch = _targetFollow->Position();
    const Vec3 heading = (hitch - _pricep->Position()).Normalized();
    // Keeps the trailer at its measured distance behind the hitch: with the hitch at 10, the
    // trailer at 7 and an anchor of 2, it moves to 8.
    _pricep->SetRotation(Quat::LookRotation(heading)).SetPosition(hitch - heading * anchor);
}

void PathFollower::DestroyWithTrailer() {
    Destroy(_pricep);
    Destroy(this);
}
