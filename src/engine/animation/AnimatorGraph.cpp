/*
 * Turns a controller into a read-only graph that animators can share. Compile gives each distinct
 * channel a number and stores, for every state, the numbers its tracks use. Transitions keep their
 * targets as names, which FindState looks up when they are tried.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/base/Log.h"

AnimatorGraphPtr AnimatorGraph::Compile(AnimatorController controller) {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->controller = std::move(controller);
    for (const AnimatorState& state : graph->controller.States()) {
        graph->clipChannels.push_back(graph->NumberChannels(state.clip));
        // A state without a blend clip gets an empty list, which keeps both lists in step with the
        // state indexes.
        graph->blendClipChannels.push_back(state.blendClip ? graph->NumberChannels(*state.blendClip) : TrackChannels{});
        graph->CheckTargets(state.transitions, state.layer);
    }
    for (int layer = 0; layer < graph->LayerCount(); ++layer) {
        graph->CheckTargets(graph->Layer(layer).anyStateTransitions, layer);
    }
    return graph;
}

// A state's own name wins over an earlier state whose clip is so called; among clip names the
// first wins.
int AnimatorGraph::FindState(std::string_view name, std::optional<int> layer) const {
    int byClip = NoState;
    for (int i = 0; i < StateCount(); ++i) {
        const AnimatorState& state = State(i);
        if (layer && state.layer != *layer) continue;
        if (state.name == name) return i;
        if (byClip == NoState && state.clip.Name() == name) byClip = i;
    }
    return byClip;
}

int AnimatorGraph::DefaultState(int layer) const {
    for (int i = 0; i < StateCount(); ++i) {
        if (State(i).layer == layer) return i;
    }
    return NoState;
}

AnimatorGraph::TrackChannels AnimatorGraph::NumberChannels(const AnimationClip& clip) {
    TrackChannels numbers;
    for (const AnimationClip::Track& track : clip.Tracks()) {
        const auto known = std::ranges::find_if(channels, [&](const auto& c) { return c.SameTarget(track.channel); });
        // For a new channel the search ends at the list's size, which is the index it is about to
        // get. This must be worked out before push_back, which may invalidate the iterator.
        numbers.push_back(int(known - channels.begin()));
        if (known == channels.end()) channels.push_back(track.channel);
    }
    return numbers;
}

void AnimatorGraph::CheckTargets(const std::deque<AnimatorTransition>& transitions, int layer) const {
    for (const AnimatorTransition& transition : transitions) {
        if (FindState(transition.target, layer) != NoState) continue;
        Log::Error("A transition leads to the unknown animator state \"{}\"", transition.target);
    }
}
