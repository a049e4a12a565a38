#pragma once

#include <map>
#include <memory>
#include <string>

/// Settings shared by the sources routed to it, and by those of the groups below it.
struct AudioGroup {
    /// At and below this volume a group is silent.
    static constexpr float SilentDecibels = -80;
    /// The cutoffs, in hertz, at which the filters let everything through.
    static constexpr float OpenHighPass = 10;
    static constexpr float OpenLowPass = 22000;

    /// This group with its parents folded in: volumes add, pitches multiply, and the tighter filter holds.
    AudioGroup Combined() const;
    /// `decibels` as a factor.
    float Gain() const;

    std::shared_ptr<const AudioGroup> parent;
    float decibels = 0;
    float pitch = 1;
    float highPass = OpenHighPass;
    float lowPass = OpenLowPass;
};

using AudioGroupPtr = std::shared_ptr<AudioGroup>;

/// Gives names to settings of groups, so that the game can move them without knowing how sound is routed.
class AudioMixer {
public:
    /// For example `Expose("musicPitch", music, &AudioGroup::pitch)`.
    void Expose(const std::string& name, const AudioGroupPtr& group, float AudioGroup::* setting);

    /// A name that is not exposed reads as 0.
    float GetFloat(const std::string& name) const;
    /// False, and no change, for a name that is not exposed.
    bool SetFloat(const std::string& name, float value);

private:
    /// Each pointer keeps its whole group alive.
    std::map<std::string, std::shared_ptr<float>> parameters;
};

using AudioMixerPtr = std::shared_ptr<AudioMixer>;
