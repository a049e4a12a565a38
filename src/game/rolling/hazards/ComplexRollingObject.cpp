/*
 * Tests an obstacle against the roll and passes its pieces over one by one. Evaluate walks the
 * list of pieces and drops those that are gone or rolled over, while the first one rolled over
 * also sets off the scolding and the failure vibration. Pieces come from OnRegister, which
 * replaces the list, or singly from RegisterRollingObject, which adds to it.
 */
#include "game/rolling/hazards/ComplexRollingObject.h"

#include "game/core/audio/Sounds.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/level/Runtime.h"
#include "game/rolling/RollFeedback.h"
#include "game/rolling/hazards/RollingObject.h"
#include "game/rolling/roll/Roll.h"

void ComplexRollingObject::OnRegister() {
    const std::vector<RollingObject*> pieces = Self().GetAllInChildren<RollingObject>();
    rollingObjects.assign(pieces.begin(), pieces.end());
}

void ComplexRollingObject::RegisterRollingObject(RollingObject& rollingObject) {
    rollingObjects.emplace_back(rollingObject);
}

bool ComplexRollingObject::Intersects(const Bounds& box) const {
    // Turning the size can make components negative, hence the absolute values: a size of (4, 1,
    // 1) turned a quarter about the upright axis becomes (1, 1, 4).
    const Vec3 size = Self().TransformDirection(bounds.Size()).Abs();
    return Bounds::FromCenter(Self().TransformPoint(bounds.Center()), size).Intersects(box);
}

bool ComplexRollingObject::Contains(Vec3 point) const {
    const Vec3 local = Self().InverseTransformPoint(point);
    return bounds.min.z < local.z && local.z < bounds.max.z && local.y < bounds.max.y;
}

bool ComplexRollingObject::Contains(const Bounds& box) const {
    const Vec3 halfWidth = Vec3::Right * box.Extents().x;
    return box.Contains(Self().Position() - halfWidth) && box.Contains(Self().Position() + halfWidth);
}

bool ComplexRollingObject::Evaluate(Roll& roll) {
    std::erase_if(rollingObjects, [&](const Ref<RollingObject>& piece) { return !piece || TryRollOver(*piece, roll); });
    return !Runtime::Instance().Boosted;
}

bool ComplexRollingObject::TryRollOver(RollingObject& piece, Roll& roll) {
    Sounds::Play(&Sounds::rollCockroach);
    if (!piece.Intersect(roll.Bounds)) return false;
    if (!piece.IsRollNow) piece.OnTouch(roll);
    // A touched piece stays on the track until the roll's centre has passed it: at 10.3 it waits
    // while the roll is at 10 and is handed over at 10.4. During a boost it stays in the list.
    const bool isBehind = piece.Self().Position().z < roll.Self().Position().z;
    if (!isBehind || Runtime::Instance().Boosted) return false;

    piece.OnRolled(roll);
    // The flag is shared by the whole group, so later pieces still stick but bring no second
    // scolding.
    if (!IsRolled) {
        VibrationInitiator::Instance().VibrateByType(HapticTypes::Failure);
        OnRolling(roll);
    }
    IsRolled = true;
    return true;
}

void ComplexRollingObject::OnRolling(Roll&) {
    const bool isPin = _objectType == ObjectType::Pin;
    RollFeedback::Scold(isPin ? EmojiShower::Type::BadSurface : EmojiShower::Type::BadObject);
    Sounds::Play(isPin ? &Sounds::rollPin : &Sounds::rollCockroach);
}
