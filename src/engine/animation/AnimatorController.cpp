/*
 * Collects states, layers and transitions in deques, so that the references handed out stay valid
 * while more is added.
 */
#include "engine/animation/AnimatorController.h"

AnimatorState& AnimatorController::Add(AnimationClip clip) {
    // The name is copied before the clip is moved from.
    std::string name = clip.Name();
    return Add(std::move(name), std::move(clip));
}

AnimatorState& AnimatorController::Add(std::string stateName, AnimationClip clip) {
    return states.emplace_back(AnimatorState{std::move(stateName), std::move(clip), int(layers.size()) - 1});
}

// The way to `next` gets no condition, and so waits for the clip's end.
AnimatorState& AnimatorController::AddTriggered(std::string trigger, AnimationClip clip, std::string next) {
    AnimatorState& state = Add(std::move(clip));
    AnyStateTo(state.name).On(std::move(trigger));
    if (!next.empty()) state.To(std::move(next));
    return state;
}

// Belongs to the newest layer, so call it before the next AddLayer.
AnimatorTransition& AnimatorController::AnyStateTo(std::string target) {
    return layers.back().anyStateTransitions.emplace_back(AnimatorTransition{std::move(target)});
}

int AnimatorController::AddLayer(float weight, LayerBlend blend) {
    layers.push_back({weight, blend});
    return int(layers.size()) - 1;
}
