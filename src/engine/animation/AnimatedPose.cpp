/*
 * Computes a pose from an animator's layers and writes it to the nodes. `Apply` binds the channels
 * in use, starts from their rest values, mixes each layer over the ones below and writes once at
 * the end. Bindings and all value lists share the graph's channel index, so a graph change needs a
 * `Release` with the old graph first.
 */
#include "engine/animation/AnimatedPose.h"

namespace {

// Turns clip lengths into seconds. For 2.25 a looping clip gives a quarter of its length, while
// any other stays at its end.
float ClipSeconds(const AnimationClip& clip, double normalizedTime) {
    // Exactly 1 is the end of a looping clip too, so that scrubbing can reach it.
    if (clip.IsLooping() && normalizedTime != 1) normalizedTime -= std::floor(normalizedTime);
    return Math::Clamp01(float(normalizedTime)) * clip.Length();
}

}  // namespace

void AnimatedPose::Apply(Node& root, const AnimatorGraph& graph, std::span<const AnimatorLayerState> layers,
                         const AnimatorParameters& parameters) {
    Bind(root, graph, layers);
    result.resize(bindings.size());
    // A channel that no clip writes any more thereby ends up at rest in `Write`.
    for (size_t i = 0; i < bindings.size(); ++i) result[i] = bindings[i].rest;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].weight > 0) MixLayer(graph, int(i), layers[i], parameters);
    }
    Write(graph);
}

void AnimatedPose::Release(const AnimatorGraph& graph) {
    // The list is emptied before anything is written, so a callback that releases the pose again
    // finds nothing to do.
    const std::vector<Binding> released = std::exchange(bindings, {});
    for (size_t i = 0; i < released.size(); ++i) {
        if (released[i].driven && released[i].node) graph.Channels()[i].Write(*released[i].node, released[i].rest);
    }
}

void AnimatedPose::Bind(Node& root, const AnimatorGraph& graph, std::span<const AnimatorLayerState> layers) {
    bindings.resize(graph.Channels().size());
    for (Binding& binding : bindings) binding.needed = false;
    for (const AnimatorLayerState& layer : layers) {
        if (layer.weight <= 0) continue;
        for (const auto& playback : layer.playing) {
            for (int channel : graph.ClipChannels(playback.state)) bindings[channel].needed = true;
            for (int channel : graph.BlendClipChannels(playback.state)) bindings[channel].needed = true;
        }
    }
    for (size_t i = 0; i < bindings.size(); ++i) {
        Binding& binding = bindings[i];
        // Rest is read only when a channel starts to be driven. Read later, it would be the
        // animated value, and the node could never return to its own.
        if (!binding.needed || binding.driven) continue;
        const AnimationChannel& channel = graph.Channels()[i];
        if (!binding.node) binding.node = channel.FindNode(root);
        if (binding.node) binding.rest = channel.ReadRest(*binding.node);
        // Set even when no node was found, so the search is not repeated each step while the clip
        // plays.
        binding.driven = true;
    }
}

void AnimatedPose::MixLayer(const AnimatorGraph& graph, int index, const AnimatorLayerState& layer,
                            const AnimatorParameters& parameters) {
    const LayerBlend blend = graph.Layer(index).blend;
    // A layer starts from the result below it, so its first state fades in over the lower layers.
    layerValues = result;
    for (const auto& playback : layer.playing) {
        const AnimatorState& state = graph.State(playback.state);
        Sample(graph, state.clip, graph.ClipChannels(playback.state), playback.time, blend, stateValues);
        if (state.blendClip) {
            Sample(graph, *state.blendClip, graph.BlendClipChannels(playback.state), playback.time, blend, blendValues);
            BlendInto(graph, stateValues, blendValues, parameters.Value(state.blendParameter));
        }
        // Later states cover earlier ones. The fade is eased: 0.25 becomes about 0.156.
        BlendInto(graph, layerValues, stateValues, Math::SmoothStep(0, 1, playback.fade));
    }
    BlendInto(graph, result, layerValues, layer.weight);
}

void AnimatedPose::Sample(const AnimatorGraph& graph, const AnimationClip& clip,
                          const AnimatorGraph::TrackChannels& channels, double normalizedTime, LayerBlend blend,
                          Values& out) const {
    // Channels that the clip does not write keep the lower layers' value and so are unaffected by
    // the blend.
    out = result;
    if (blend == LayerBlend::Override) {
        // Offsets in an overriding layer then build on rest; in other layers they build on the
        // pose below.
        for (int channel : channels) out[channel] = bindings[channel].rest;
    }
    const float seconds = ClipSeconds(clip, normalizedTime);
    for (size_t i = 0; i < channels.size(); ++i) {
        const AnimationClip::Track& track = clip.Tracks()[i];
        const Vec4 value = track.sample(seconds);
        Vec4& slot = out[channels[i]];
        // Reading the slot again lets several offset tracks on one channel add up.
        slot = track.isOffset ? graph.Channels()[channels[i]].Offset(slot, value) : value;
    }
}

void AnimatedPose::BlendInto(const AnimatorGraph& graph, Values& base, const Values& over, float weight) const {
    if (weight >= 1) base = over;
    if (weight >= 1 || weight <= 0) return;
    for (size_t i = 0; i < base.size(); ++i) {
        // Skipping equal values keeps them exact, which lets `AnimationChannel::Write` recognise a
        // held pose.
        if (base[i] != over[i]) base[i] = graph.Channels()[i].Blend(base[i], over[i], weight);
    }
}

void AnimatedPose::Write(const AnimatorGraph& graph) {
    // By index: activating a node runs callbacks, which may release this pose.
    for (size_t i = 0; i < bindings.size(); ++i) {
        Binding& binding = bindings[i];
        if (!binding.driven) continue;
        // A channel no longer needed is written one last time, at rest, and then let go. This
        // comes before the write, since a callback may free the binding.
        binding.driven = binding.needed;
        if (binding.node) graph.Channels()[i].Write(*binding.node, result[i]);
    }
}
