#pragma once

#include "engine/flow/Tween.h"

/// What a `Tween` is a handle to.
struct TweenState {
    struct Callback {
        Owner owner = Owner::None();
        Action action;

        void operator()() const;
    };
    struct Member {
        double start = 0;
        std::shared_ptr<TweenState> tween;
    };

    static std::shared_ptr<TweenState> Of(const Tween& tween) { return tween.state.lock(); }

    bool IsActive() const { return !finished && !killed && target.Alive(); }
    /// With all loops; infinite for an endless tween.
    double Length() const;
    void Advance();
    /// Shows the moment `time` seconds after the delay, and calls back for what lies on the way.
    void GoTo(double time);
    void Kill();
    void AddMember(double start, std::shared_ptr<TweenState> member);

    Owner target = Owner::None();
    Tween::Begin begin;
    Tween::Apply apply;
    Curve ease = Ease::OutQuad;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool relative = false;
    Callback onStart, onUpdate, onLoop, onComplete;
    /// Undoes a half-finished effect.
    Callback onKill;

    double clock = 0;  ///< Including the delay.
    int loopsDone = 0;
    bool begun = false;
    bool paused = false;
    bool finished = false;
    bool killed = false;
    bool inSequence = false;

    std::vector<Member> members;  ///< Of a sequence.
    double lastAppendedAt = 0;
    double membersShownAt = 0;

private:
    void Show(int loop, float fraction);
    void ShowMembers(double time);
};
