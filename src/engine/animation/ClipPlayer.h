#pragma once

#include "engine/animation/Animator.h"

/// Plays a single clip, with no states to think about.
class ClipPlayer : public Animator {
public:
    /// Without `playAtStart` it shows the first pose until `Play`.
    static ClipPlayer& AddTo(Node& node, AnimationClip clip, bool playAtStart = true);

    /// Plays from the beginning.
    void Play();
    /// Holds the present pose.
    void Stop() { playing = false; }
    /// False once a clip that does not loop has ended.
    bool IsPlaying() const;
    const AnimationClip& Clip() const { return *Clips().front(); }

private:
    float StepSeconds() const override { return playing ? Animator::StepSeconds() : 0; }

    bool playing = false;
};
