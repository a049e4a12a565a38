#pragma once

#include "engine/animation/StateBehaviour.h"

/// Tells the `PlayerKnife` above an animator how far one of its states has come.
class RollKnifeEvents : public StateBehaviour {
public:
    /// Only the end of a slice makes the knife act.
    enum class TypeEvent { BeginSlice, EndSlice, End };

    /// The normalised time past which a state's event is sent.
    static constexpr float EventTime = 0.9f;

    explicit RollKnifeEvents(TypeEvent typeEvent) : typeEvent(typeEvent) {}

    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { isSendExitEvent = false; }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
    /// A state that is left early still ends its cut.
    void OnStateExit(Animator& animator, const AnimatorStateInfo&) override { Send(animator); }

private:
    void Send(Animator& animator);

    TypeEvent typeEvent;
    bool isSendExitEvent = false;
};
