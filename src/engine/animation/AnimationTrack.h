#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/math/Ease.h"
#include "engine/math/Math.h"

template <class T>
struct Keyframe {
    float time = 0;  ///< Seconds into the clip.
    T value{};
    Ease ease = Ease::InOutSine;  ///< Shapes the way from the key before to this one.
};

/// A value over a clip's time: keys, a function of the seconds, or a constant.
///
///     {{0, {0, 0, 0}}, {0.3, {20, 0, 0}, Ease::OutBack}}
///     [](float t) { return Vec3{0, t * 360, 0}; }
///     Vec3{0, 90, 0}
template <class T>
class AnimationTrack {
public:
    /// In order of time. The value is held before the first key and after the last; a bool changes at its key.
    AnimationTrack(std::initializer_list<Keyframe<T>> keys) : keys(keys) {}
    AnimationTrack(std::vector<Keyframe<T>> keys) : keys(std::move(keys)) {}
    AnimationTrack(T constant) : keys{Keyframe<T>{0, constant}} {}
    template <class Function>
        requires std::is_invocable_r_v<T, Function, float>
    AnimationTrack(Function function) : function(std::move(function)) {}

    T Evaluate(float time) const {
        if (function) return function(time);
        if (keys.empty()) return {};
        const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
        if (next == keys.begin()) return next->value;
        const Keyframe<T>& last = *(next - 1);
        if constexpr (!std::is_same_v<T, bool>) {
            if (next != keys.end()) {
                return Math::Mix(last.value, next->value,
                                 Eased(next->ease, Math::InverseLerp(last.time, next->time, time)));
            }
        }
        return last.value;
    }

private:
    std::vector<Keyframe<T>> keys;
    std::function<T(float)> function;
};

/// Swings between plus and minus `amplitude` once every `period` seconds. `phase` is in periods.
template <class T>
AnimationTrack<T> Oscillate(T amplitude, float period, float phase = 0, T centre = {}) {
    return [=](float time) { return centre + amplitude * std::sin((time / period + phase) * Math::Tau); };
}
