/*
 * Turns linear progress into eased progress. Eased settles the ends and the linear shapes, then
 * splits the enumerator into a family and a member. EaseIn supplies the family's curve, and Eased
 * mirrors it for the other two members.
 */
#include "engine/math/Ease.h"

#include "engine/math/Math.h"

namespace {

float BounceOut(float t) {
    constexpr float Steepness = 7.5625f, Span = 2.75f;
    // Steepness is Span squared, so the arcs meet at 1: at t = 1 / Span the first gives 1 and the
    // second 0.25 + 0.75.
    const auto arc = [&](float middle, float floor) { return Steepness * std::pow(t - middle / Span, 2.f) + floor; };
    if (t < 1 / Span) return arc(0, 0);
    if (t < 2 / Span) return arc(1.5f, 0.75f);
    if (t < 2.5f / Span) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The "in" member of a family; the other two are made from it.
float EaseIn(Ease family, float t) {
    constexpr float Overshoot = 1.70158f;
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * Math::Pi / 2);
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return t * t * ((Overshoot + 1) * t - Overshoot);
        case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * Math::Tau / 3);
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        // Serves both InQuad and InFlash.
        default: return t * t;
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    // The formulas alone would miss the ends: InExpo at 0 gives 2 to the power -10.
    if (t <= 0 || t >= 1 || ease == Ease::Linear || ease == Ease::Flash) return Math::Clamp01(t);
    // The enumeration lists each family as in, out, in-out.
    const int member = (int(ease) - int(Ease::InSine)) % 3;
    // OutCubic lies 7 past InSine, so its member is 1 and its family InCubic.
    const Ease family = Ease(int(ease) - member);
    if (member == 0) return EaseIn(family, t);
    if (member == 1) return 1 - EaseIn(family, 1 - t);
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}
