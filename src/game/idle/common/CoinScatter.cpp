#include "game/idle/common/CoinScatter.h"

void CoinScatter::OnStart() {
    constexpr float LeapSeconds = 0.4f, CloseInSeconds = 0.45f;
    // A stream of its own, so that looks leave the rules' randomness alone.
    static Rng& rng = RunStatic<Rng>();
    const Vec3 spot{Vec2::Polar(rng.Range(0, 360), reach * rng.Range(0.4f, 1)), 0};
    Self().SetLocalScale(0);
    Tween::Sequence(this)
        .Append(Tween::LocalMove(this, spot, LeapSeconds).Ease(Ease::OutCubic))
        .Join(Tween::Scale(this, 1, LeapSeconds).Ease(Ease::OutBack))
        .AppendInterval(hoverSeconds)
        .Append(Tween::LocalMove(this, {}, CloseInSeconds))
        .RealTime();
}
