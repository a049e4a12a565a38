/*
 * Plays one clip into a stereo mix, frame by frame. Each frame reads the clip between its samples,
 * filters the value, moves the gains a little towards their target and adds the result to what
 * other voices have left there. Position is counted in samples of the clip, so pitch and the two
 * sample rates come together in a single stride. A voice ends when it passes either end without
 * looping, or once it has faded out after its release.
 */
#include "engine/audio/output/Voice.h"

#include <algorithm>
#include <cmath>

namespace {

/// The share of the way to its target that a gain moves each frame: about 4 ms in all.
constexpr float GainEasing = 0.005f;
// -80 dB as a factor, the level at which a group counts as silent.
constexpr float InaudibleGain = 1e-4f;

bool IsInaudible(StereoFrame gain) {
    return std::max(gain.left, gain.right) < InaudibleGain;
}

}  // namespace

Voice::Voice(AudioClipPtr played, const VoiceSettings& settings)
    : settings(settings),
      clip(std::move(played)),
      length(static_cast<double>(clip->SampleCount())),
      position(settings.pitch < 0 ? length - 1 : 0),
      finished(length == 0) {
    // Starts at full gain if the clip is ready, so its attack is not softened. Otherwise this is
    // 0, and the voice fades in when the samples arrive.
    gain = TargetGain();
}

void Voice::AddTo(std::span<StereoFrame> mix) {
    const double stride = static_cast<double>(settings.pitch) * Synth::SampleRate / MixRate;
    const StereoFrame target = TargetGain();
    // A silent voice only keeps time. This also covers a clip still being synthesised, whose
    // target is 0, so the mix does not reach `Samples` and block there.
    if (IsInaudible(target) && IsInaudible(gain)) {
        Advance(stride * static_cast<double>(mix.size()));
        finished = finished || released;
        return;
    }

    highPass.Tune(settings.highPass, MixRate);
    lowPass.Tune(settings.lowPass, MixRate);
    const std::span<const std::int16_t> samples = clip->Samples();
    for (StereoFrame& frame : mix) {
        if (finished) {
            return;
        }
        const float value = lowPass.Process(highPass.Process(Read(samples)).high).low;
        // Easing avoids the click of a sudden change: from 0 towards 1 the gain goes 0.005, then
        // 0.009975.
        gain.left += (target.left - gain.left) * GainEasing;
        gain.right += (target.right - gain.right) * GainEasing;
        frame.left += value * gain.left;
        frame.right += value * gain.right;
        Advance(stride);
    }
}

StereoFrame Voice::TargetGain() const {
    if (released || !clip->IsReady()) {
        return {};
    }
    // Pan lowers the far side and never raises the near one: at 0.5 the left gets half the gain
    // and the right all of it.
    return {settings.gain * std::min(1.f, 1 - settings.pan), settings.gain * std::min(1.f, 1 + settings.pan)};
}

float Voice::Read(std::span<const std::int16_t> samples) const {
    constexpr float fullScale = 32768;
    const auto count = std::ssize(samples);
    const auto whole = static_cast<std::ptrdiff_t>(position);
    const auto at = [&](std::ptrdiff_t index) -> float {
        if (index >= 0 && index < count) {
            return samples[static_cast<std::size_t>(index)];
        }
        // A loop takes neighbours from the other end, so the seam is smooth: in 100 samples, index
        // -1 reads 99 and 100 reads 0. Without a loop there is silence beyond the ends.
        return settings.loop ? samples[static_cast<std::size_t>((index + count) % count)] : 0;
    };

    // A Catmull-Rom spline through the four nearest samples.
    const float a = at(whole - 1);
    const float b = at(whole);
    const float c = at(whole + 1);
    const float d = at(whole + 2);
    const auto t = static_cast<float>(position - static_cast<double>(whole));
    // Passes through the samples themselves: `t` = 0 gives `b`, and `t` near 1 comes close to `c`.
    return (b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))) / fullScale;
}

void Voice::Advance(double distance) {
    position += distance;
    if (position >= 0 && position < length) {
        return;
    }
    if (settings.loop && length > 0) {
        // Works for steps longer than the clip and for backward play: with a length of 100, 250
        // becomes 50 and -1 becomes 99.
        position -= std::floor(position / length) * length;
    } else {
        finished = true;
    }
}
