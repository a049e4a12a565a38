/*
 * Plays one tween, or a sequence through its members. Advance moves the clock and hands the time
 * after the delay to GoTo, which starts the tween if need be, walks through the loops passed and
 * shows the moment by way of Show. A sequence drives its members by GoTo and not by Advance, so
 * their own pause and real-time settings have no effect.
 */
#include "engine/flow/TweenState.h"

#include <ranges>

void TweenState::Callback::operator()() const {
    // On a copy, since a callback may replace itself.
    if (action && owner.Alive()) Guarded("A tween's callback", Action(action));
}

double TweenState::Length() const {
    return loops < 0 ? Math::Infinity : duration * loops;
}

void TweenState::Advance() {
    const float delta = realTime ? Time::RealDelta() : Time::Delta();
    if (paused || delta == 0) return;
    clock += delta;
    if (clock + Time::Tolerance >= delay) GoTo(std::max(0.0, clock - delay));
}

void TweenState::GoTo(double time) {
    if (!std::exchange(begun, true)) {
        onStart();
        // Checked again, since onStart may have killed the tween.
        if (IsActive() && begin) apply = begin(relative);
    }
    const bool ends = time + Time::Tolerance >= Length() || duration <= 0;
    // With a duration of 1 and 3 loops, time 2.5 gives loop 2, half way; time 3 ends it, still in
    // loop 2 but at fraction 1.
    const int loop = ends ? std::max(loops - 1, 0) : int(time / duration);
    for (loopsDone = std::min(loopsDone, loop); loopsDone < loop && IsActive(); ++loopsDone) {
        if (!members.empty()) Show(loopsDone, 1);
        // Rewinds the members for the next loop. A yoyo plays back through them instead.
        if (loopType != LoopType::Yoyo) ShowMembers(-1);
        onLoop();
    }
    if (!IsActive()) return;

    Show(loop, ends ? 1 : float(time / duration - loop));
    onUpdate();
    if (!ends || !IsActive()) return;
    // Set before the last callbacks, so that completing or killing the tween from one of them does
    // not call back again.
    finished = true;
    onLoop();
    onComplete();
}

void TweenState::Show(int loop, float fraction) {
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    const float progress = ease.Evaluate(fraction * ease.Duration());
    if (apply) apply(loopType == LoopType::Incremental ? progress + loop : progress);
    ShowMembers(progress * duration);
}

void TweenState::ShowMembers(double time) {
    if (time < std::exchange(membersShownAt, time)) {
        // Backwards, so that where members change the same thing, the earliest has the last word.
        // Members without duration are only made ready to fire again.
        for (const auto& [start, member] : members | std::views::reverse) {
            const double local = time - start - member->delay;
            if (!member->begun || local >= member->Length()) continue;
            member->finished = false;
            if (member->duration > 0 && member->IsActive()) member->GoTo(std::max(0.0, local));
        }
        return;
    }
    for (size_t i = 0; i < members.size() && !killed; ++i) {
        TweenState& member = *members[i].tween;
        const double local = time - members[i].start - member.delay;
        if (local + Time::Tolerance >= 0 && member.IsActive()) member.GoTo(std::max(0.0, local));
    }
}

void TweenState::Kill() {
    const bool wasUnderWay = begun && IsActive();
    killed = true;
    if (wasUnderWay) onKill();
    for (const Member& member : members) member.tween->Kill();
}

void TweenState::AddMember(double start, std::shared_ptr<TweenState> member) {
    if (!member) return;
    member->inSequence = true;
    // An endless member would make the sequence endless, so it plays once.
    member->loops = std::max(member->loops, 1);
    duration = std::max(duration, start + member->delay + member->Length());
    // Behind members with the same start, so the one joined later is shown later and wins.
    const auto later = std::ranges::upper_bound(members, start, {}, &Member::start);
    members.insert(later, {start, std::move(member)});
}
