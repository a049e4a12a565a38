#pragma once

#include "engine/animation/AnimatorState.h"

enum class LayerBlend {
    Override,  ///< What its clips write replaces the layers below.
    Additive,  ///< Its offsets start from the layers below instead of the rest pose.
};

/// The description of a state machine. Parameters need no declaring: each is zero or false until it is set.
///
///     AnimatorController cook;
///     cook.Add(idle).To("walk").If("isWalk");
///     cook.Add(walk).To("idle").If("isWalk", false);
///     cook.AddTriggered("cook", stir, "idle");
class AnimatorController {
public:
    struct Layer {
        float weight = 1;
        LayerBlend blend = LayerBlend::Override;
        std::deque<AnimatorTransition> anyStateTransitions{};
    };

    /// Adds a state named after its clip. The first of a layer is the one it starts in.
    AnimatorState& Add(AnimationClip clip);
    AnimatorState& Add(std::string stateName, AnimationClip clip);
    /// Adds a state that the trigger enters from anywhere and that goes on to `next`, if given, at its end.
    AnimatorState& AddTriggered(std::string trigger, AnimationClip clip, std::string next = "");
    /// A way into `target` from every state of the layer, tried before their own. Only a trigger re-enters `target`.
    AnimatorTransition& AnyStateTo(std::string target);
    /// Begins the next layer, to which what is added from now on belongs. Gives its index; the base layer is 0.
    int AddLayer(float weight = 1, LayerBlend blend = LayerBlend::Override);

    const std::deque<AnimatorState>& States() const { return states; }
    const std::deque<Layer>& Layers() const { return layers; }

private:
    std::deque<AnimatorState> states;
    std::deque<Layer> layers{Layer{}};
};
