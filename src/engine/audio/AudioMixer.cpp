/*
 * Folds a group's settings together with those above it, and lets named parameters write straight
 * into a group's fields.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

AudioGroup AudioGroup::Combined() const {
    // Works down from the topmost group, whose parent is null: -6 dB under a parent at -10 dB
    // comes out at -16 dB.
    AudioGroup combined = parent ? parent->Combined() : AudioGroup{};
    combined.decibels += decibels;
    combined.pitch *= pitch;
    combined.highPass = std::max(combined.highPass, highPass);
    combined.lowPass = std::min(combined.lowPass, lowPass);
    return combined;
}

float AudioGroup::Gain() const {
    // 0 dB gives 1 and -20 dB gives 0.1.
    return decibels <= SilentDecibels ? 0 : std::pow(10.f, decibels / 20);
}

void AudioMixer::Expose(const std::string& name, const AudioGroupPtr& group, float AudioGroup::* setting) {
    // The pointer shares ownership of the group but points at one field of it.
    parameters[name] = std::shared_ptr<float>(group, &(*group.*setting));
}

float AudioMixer::GetFloat(const std::string& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : *found->second;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    const auto found = parameters.find(name);
    if (found == parameters.end()) {
        return false;
    }
    *found->second = value;
    return true;
}
