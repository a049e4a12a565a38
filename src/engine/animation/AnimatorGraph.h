#pragma once

#include "engine/animation/AnimatorController.h"

class AnimatorGraph;
using AnimatorGraphPtr = std::shared_ptr<const AnimatorGraph>;

/// A finished controller with its channels numbered. Any number of animators share one.
class AnimatorGraph {
public:
    /// For each track of a clip, the index of its channel.
    using TrackChannels = std::vector<int>;
    static constexpr int NoState = -1;

    /// Logs an error for each transition into a state that its layer lacks.
    static AnimatorGraphPtr Compile(AnimatorController controller);

    int StateCount() const { return int(controller.States().size()); }
    const AnimatorState& State(int state) const { return controller.States()[state]; }
    int LayerCount() const { return int(controller.Layers().size()); }
    const AnimatorController::Layer& Layer(int layer) const { return controller.Layers()[layer]; }
    /// By its name, or else its clip's, in one layer or in any; `NoState` when there is none.
    int FindState(std::string_view name, std::optional<int> layer = {}) const;
    /// `NoState` for an empty layer.
    int DefaultState(int layer) const;

    const std::vector<AnimationChannel>& Channels() const { return channels; }
    const TrackChannels& ClipChannels(int state) const { return clipChannels[state]; }
    const TrackChannels& BlendClipChannels(int state) const { return blendClipChannels[state]; }

private:
    TrackChannels NumberChannels(const AnimationClip& clip);
    void CheckTargets(const std::deque<AnimatorTransition>& transitions, int layer) const;

    AnimatorController controller;
    std::vector<AnimationChannel> channels;
    std::vector<TrackChannels> clipChannels;
    std::vector<TrackChannels> blendClipChannels;
};
