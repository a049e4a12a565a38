/*
 * Builds an animator whose controller holds a single clip, and gates it with one flag: while the
 * flag is off the step length is zero, so the pose freezes without losing its place.
 */
#include "engine/animation/ClipPlayer.h"

ClipPlayer& ClipPlayer::AddTo(Node& node, AnimationClip clip, bool playAtStart) {
    AnimatorController controller;
    controller.Add(std::move(clip));
    return node.Add<ClipPlayer>([&](ClipPlayer& player) {
        player.SetController(std::move(controller));
        player.playing = playAtStart;
    });
}

void ClipPlayer::Play() {
    playing = true;
    Animator::Play(Clip().Name(), 0);
}

bool ClipPlayer::IsPlaying() const {
    return playing && (Clip().IsLooping() || CurrentState().normalizedTime < 1);
}
