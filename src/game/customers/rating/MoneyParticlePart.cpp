#include "game/customers/rating/MoneyParticlePart.h"

#include "game/core/audio/Sounds.h"
#include "game/core/haptics/VibrationInitiator.h"

Tween MoneyParticlePart::Flight(Vec3 targetPosition, float duration) {
    if (!swingX) return Tween::Move(this, targetPosition, duration);
    // Early on the way, so that the icons are out at the side before they rise past a title.
    Vec3 swing = Vec3::Lerp(Self().Position(), targetPosition, 0.3f);
    swing.x = *swingX;
    return Tween::Path(this, {swing, targetPosition}, duration, PathType::Smooth);
}

Tween MoneyParticlePart::MoveToPosition(Vec3 targetPosition, float duration, float delay, Action onComplete) {
    Sounds::Play(&Sounds::moneySpawn);
    const auto arrive = [this, onComplete = std::move(onComplete)] {
        Destroy(this);
        VibrationInitiator::Instance().QuickVibrate(0.8f, 0.5f);
        if (onComplete) onComplete();
    };
    _moveTweener = Flight(targetPosition, duration).Delay(delay).RealTime().OnComplete(this, arrive);
    return _moveTweener;
}
