#pragma once

#include "engine/animation/AnimatedPose.h"
#include "engine/scene/Component.h"

/// Runs a state machine of clips on its node's tree, after the updates and before the late updates of each step.
/// Disabled, it holds its pose and later goes on from there. When its node is deactivated it starts over.
class Animator : public Component {
public:
    static Animator& AddTo(Node& node, AnimatorController controller);
    /// For a controller that many templates share.
    static Animator& AddTo(Node& node, AnimatorGraphPtr graph);
    /// With this one clip as its only state.
    static Animator& AddTo(Node& node, AnimationClip clip);
    /// Advances every running animator. For the engine.
    static void StepAll();

    /// Returns the nodes to rest and starts the new machine; parameters are kept.
    void SetController(AnimatorController controller);
    void SetController(AnimatorGraphPtr value);

    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { parameters.SetTrigger(name); }
    void ResetTrigger(std::string_view name) { parameters.ResetTrigger(name); }
    bool GetBool(std::string_view name) const { return parameters.Value(name) != 0; }
    void SetBool(std::string_view name, bool value) { parameters.SetValue(name, value ? 1 : 0); }
    float GetFloat(std::string_view name) const { return parameters.Value(name); }
    void SetFloat(std::string_view name, float value) { parameters.SetValue(name, value); }

    /// Cuts to a state, by its name or its clip's; nothing happens if it is the current one. Logs an error when there
    /// is no such state, as do the next two.
    void Play(std::string_view state);
    /// Cuts to a moment of a state. With a speed of 0 this scrubs.
    void Play(std::string_view state, float normalizedTime);
    /// Fades to a state, unless it is the current one.
    void CrossFade(std::string_view state, float seconds);

    /// The state that was last entered; it has no name before the first step.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    bool HasState(std::string_view state) const;
    /// The clips of all states, in the order they were added.
    std::vector<const AnimationClip*> Clips() const;
    /// The paths that tracks name and this tree lacks, for finding slips of the pen.
    std::vector<std::string> MissingPaths() const;

    /// A layer that does not exist has no weight and takes none.
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    /// Steps by hand, also when disabled or in a template; 0 shows the present pose at once.
    void Advance(float seconds);

    bool realTime = false;  ///< Ignores the time scale.

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The seconds by which this step advances it.
    virtual float StepSeconds() const;

private:
    using Playback = AnimatorLayerState::Playback;
    /// A call to outside code, kept until the machine is at rest so that the code may steer it.
    struct Notice {
        enum class Kind { Enter, Update, Exit, ClipEvent };
        Kind kind;
        Playback playback;
        size_t event = 0;
    };

    bool HasLayer(int layer) const { return layer >= 0 && layer < int(layers.size()); }
    int RequireState(std::string_view name) const;
    bool IsCurrent(int state) const;
    AnimatorStateInfo Describe(const Playback& playback) const;

    void Enter(int state, float fadeSeconds, float normalizedTime);
    void StepLayer(int layer, float seconds);
    bool TakeTransition(int layer, const std::deque<AnimatorTransition>& transitions, bool fromAnyState);
    void AdvancePlayback(Playback& playback, float seconds, bool isCurrent);
    void NoteEvents(const Playback& before, double now);
    void Note(Notice::Kind kind, const Playback& playback);
    void Deliver(const Notice& notice);

    AnimatorGraphPtr graph;
    AnimatorParameters parameters;
    std::vector<AnimatorLayerState> layers;
    std::vector<std::vector<AnyStateBehaviour>> behaviours;  ///< For each state.
    std::vector<Notice> notices;
    AnimatedPose pose;
    float speed = 1;
    ObjectId listedAs;  ///< A copy has another id, and so is listed anew.
};
