#pragma once

#include "engine/Core.h"

/// Throws a coin's picture out from its node and draws it back in during the flight, so that a payout fans out and
/// still lands on one spot.
class CoinHop : public Component {
public:
    float outSeconds = 0, backSeconds = 0;
    /// The least height to which the picture is thrown; the spread above it is the same for all.
    float rise = 10;

protected:
    void OnStart() override {
        static Rng& scatter = RunStatic<Rng>();
        const Vec3 spot(scatter.Range(-190, 190), scatter.Range(rise, rise + 180), 0);
        Self().SetLocalScale(0.4f);
        Tween::Sequence(this)
            .Append(Tween::LocalMove(this, spot, outSeconds).Ease(Ease::OutCubic))
            .Join(Tween::Scale(this, 1, outSeconds / 2).Ease(Ease::OutBack))
            .Append(Tween::LocalMove(this, {}, backSeconds))
            .RealTime();
    }
};
