#include "engine/audio/output/VoiceMix.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::size_t MostVoices = 48;
/// The limiter lets go over about a quarter of a second.
constexpr float PeakRelease = 1 - 4.f / MixRate;

}  // namespace

void VoiceMix::Submit(std::span<const VoiceOrder> orders) {
    const std::scoped_lock lock(mutex);
    // A stalled device must not let the list grow: every step restates the changes of the one before.
    std::erase_if(submitted, [](const VoiceOrder& order) { return order.kind == VoiceOrder::Kind::Change; });
    submitted.insert(submitted.end(), orders.begin(), orders.end());
}

void VoiceMix::Render(std::span<StereoFrame> frames) {
    std::vector<VoiceOrder> orders;
    {
        const std::scoped_lock lock(mutex);
        orders.swap(submitted);
    }
    for (const VoiceOrder& order : orders) {
        Apply(order);
    }

    std::ranges::fill(frames, StereoFrame{});
    for (auto& [id, voice] : voices) {
        voice.AddTo(frames);
    }
    std::erase_if(voices, [](const auto& entry) { return entry.second.IsFinished(); });
    Limit(frames);
}

void VoiceMix::Apply(const VoiceOrder& order) {
    if (order.kind == VoiceOrder::Kind::Start) {
        voices.try_emplace(order.id, order.clip, order.settings);
        if (voices.size() > MostVoices) {
            DropLeastImportantVoice();
        }
        return;
    }
    const auto found = voices.find(order.id);
    if (found == voices.end()) {
        return;
    }
    if (order.kind == VoiceOrder::Kind::Stop) {
        found->second.Release();
    } else {
        found->second.settings = order.settings;
    }
}

void VoiceMix::DropLeastImportantVoice() {
    // A loop would never come back, so it goes last. Among equals the first found is the oldest.
    voices.erase(std::ranges::max_element(voices, {}, [](const auto& entry) {
        return std::pair(!entry.second.settings.loop, entry.second.settings.priority);
    }));
}

void VoiceMix::Limit(std::span<StereoFrame> frames) {
    for (StereoFrame& frame : frames) {
        recentPeak = std::max({Ceiling, recentPeak * PeakRelease, std::abs(frame.left), std::abs(frame.right)});
        const float gain = Ceiling / recentPeak;
        frame.left *= gain;
        frame.right *= gain;
    }
}
