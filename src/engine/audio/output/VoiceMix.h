#pragma once

#include "engine/audio/output/Voice.h"

#include <map>
#include <mutex>
#include <span>
#include <vector>

/// What one source asks of the mix in one step.
struct VoiceOrder {
    enum class Kind { Start, Change, Stop };

    Kind kind;
    VoiceId id;
    AudioClipPtr clip;
    VoiceSettings settings;
};

/// Sums the voices and limits the sum, so that no number of sounds at once can clip.
class VoiceMix {
public:
    /// No sample of the mix goes beyond this.
    static constexpr float Ceiling = 0.89f;

    /// Hands over the orders of one step, which take effect together. Safe while another thread renders.
    void Submit(std::span<const VoiceOrder> orders);
    /// Fills `frames` with the next stretch of sound.
    void Render(std::span<StereoFrame> frames);

private:
    void Apply(const VoiceOrder& order);
    void DropLeastImportantVoice();
    void Limit(std::span<StereoFrame> frames);

    std::mutex mutex;
    /// The only member that both threads touch.
    std::vector<VoiceOrder> submitted;
    std::map<VoiceId, Voice> voices;
    float recentPeak = Ceiling;
};
