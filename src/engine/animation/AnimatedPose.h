#pragma once

#include <span>

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/AnimatorLayerState.h"
#include "engine/animation/AnimatorParameters.h"

/// Blends what an animator plays and writes it to the nodes. A channel's rest value is what its node held when a clip
/// began to write it; it is put back when none does, and the channel is then free for other code.
class AnimatedPose {
public:
    void Apply(Node& root, const AnimatorGraph& graph, std::span<const AnimatorLayerState> layers,
               const AnimatorParameters& parameters);
    /// Puts every channel back to rest and forgets the nodes.
    void Release(const AnimatorGraph& graph);

private:
    using Values = std::vector<Vec4>;
    struct Binding {
        Ref<Node> node;
        Vec4 rest;
        bool needed = false;
        bool driven = false;
    };

    void Bind(Node& root, const AnimatorGraph& graph, std::span<const AnimatorLayerState> layers);
    void MixLayer(const AnimatorGraph& graph, int index, const AnimatorLayerState& layer,
                  const AnimatorParameters& parameters);
    void Sample(const AnimatorGraph& graph, const AnimationClip& clip, const AnimatorGraph::TrackChannels& channels,
                double normalizedTime, LayerBlend blend, Values& out) const;
    void BlendInto(const AnimatorGraph& graph, Values& base, const Values& over, float weight) const;
    void Write(const AnimatorGraph& graph);

    std::vector<Binding> bindings;
    Values result, layerValues, stateValues, blendValues;
};
