#pragma once

#include "engine/animation/Animator.h"
#include "game/core/Singleton.h"

/// The animator of the gift box that is on show. It comes and goes with the box.
class PresentAnimation : public Singleton<PresentAnimation> {
public:
    void Open() { presentAnimator->SetTrigger("GoOpen"); }

protected:
    void Setup() override { presentAnimator = Self().Get<Animator>(); }

private:
    Ref<Animator> presentAnimator;
};
