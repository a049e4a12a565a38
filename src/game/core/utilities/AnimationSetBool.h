#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"

/// Clears one of the animator's bools when its state is entered.
class AnimationSetBool : public StateBehaviour {
public:
    explicit AnimationSetBool(std::string boolName) : m_boolName(std::move(boolName)) {}

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override { animator.SetBool(m_boolName, false); }

    std::string m_boolName;
};
