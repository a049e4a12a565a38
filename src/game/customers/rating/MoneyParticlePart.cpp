#include "game/customers/rating/MoneyParticlePart.h"

#include "game/core/audio/Sounds.h"
#include "game/core/haptics/VibrationInitiator.h"

Tween MoneyParticlePart::MoveToPosition(Vec3 targetPosition, float duration, float delay, Action onComplete) {
    Sounds::Play(&Sounds::moneySpawn);
    const auto arrive = [this, onComplete = std::move(onComplete)] {
        Destroy(this);
        VibrationInitiator::Instance().QuickVibrate(0.8f, 0.5f);
        if (onComplete) onComplete();
    };
    _moveTweener = Tween::Move(this, targetPosition, duration).Delay(delay).RealTime().OnComplete(this, arrive);
    return _moveTweener;
}
