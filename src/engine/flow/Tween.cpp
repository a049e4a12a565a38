/*
 * Makes tweens, configures them through weak handles and plays them. AllTweens owns each new state
 * until StepAll drops it, either because it is no longer active or because a sequence now holds
 * it. Settings and controls go through Change, which does nothing once the state is gone. StepAll
 * advances the tweens that play by themselves, and a sequence moves its own members.
 */
#include "engine/flow/Tween.h"

#include "engine/flow/TweenState.h"

namespace {

std::vector<std::shared_ptr<TweenState>>& AllTweens() {
    static auto& tweens = RunStatic<std::vector<std::shared_ptr<TweenState>>>();
    return tweens;
}

/// Visits the tweens that play by themselves. Those that the visit makes are left for the next time.
void ForEachActive(auto&& visit) {
    // Goes by index and a fixed count, since a visit may add tweens and so reallocate the list.
    // Members of a sequence are skipped, so KillAll, CompleteAll and IsTweening match a sequence
    // by its own target and not by those of its members.
    for (size_t i = 0, count = AllTweens().size(); i < count; ++i) {
        TweenState& tween = *AllTweens()[i];
        if (tween.IsActive() && !tween.inSequence) visit(tween);
    }
}

void Finish(TweenState& tween) {
    if (!tween.IsActive()) return;
    // An endless tween has no last moment to go to.
    if (tween.loops < 0) return tween.Kill();
    tween.GoTo(tween.Length());
}

}  // namespace

Tween Tween::Make(Owner target, float duration, Begin begin) {
    const auto made = std::make_shared<TweenState>();
    made->target = target;
    // Negative and NaN durations both fail the comparison and become 0.
    made->duration = duration > 0 ? duration : 0;
    made->begin = std::move(begin);
    AllTweens().push_back(made);

    Tween tween;
    tween.state = made;
    return tween;
}

Tween Tween::Change(const std::function<void(TweenState&)>& change) const {
    // The lock keeps the state alive for the whole change, even if a callback run by it drops the
    // last other owner.
    if (const auto tween = state.lock()) change(*tween);
    return *this;
}

Tween Tween::Progress(Owner target, float duration, Apply apply) {
    return Make(target, duration, [apply = std::move(apply)](bool) { return apply; });
}

Tween Tween::Call(Owner owner, float delay, Action callback) {
    // The delay serves as the duration of a tween that shows nothing, so its completion is the
    // moment to call back.
    return Make(owner, delay, {}).OnComplete(owner, std::move(callback));
}

Tween Tween::Sequence(Owner target) {
    // Linear, because the eased progress becomes the time at which the members are shown; another
    // curve would bend their timing. The duration starts at 0 and grows with each member.
    return Make(target, 0, {}).Ease(::Ease::Linear);
}

Tween Tween::Append(Tween next) const {
    // The mark must move before Join reads it. In a sequence 2 seconds long, the next tween starts
    // at 2, and one joined afterwards starts at 2 as well.
    return Change([](TweenState& sequence) { sequence.lastAppendedAt = sequence.duration; }).Join(next);
}

Tween Tween::Join(Tween next) const {
    return Change([&](TweenState& sequence) { sequence.AddMember(sequence.lastAppendedAt, next.state.lock()); });
}

Tween Tween::Insert(float time, Tween next) const {
    return Change([&](TweenState& sequence) { sequence.AddMember(time, next.state.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
    // The pause counts as the last one appended, so a Join after it starts with the pause and not
    // behind it.
    return Append(Make(Owner::None(), seconds, {}));
}

Tween Tween::AppendCallback(Action callback) const {
    // The callback belongs to the sequence's target and is dropped if that is gone.
    return Change([&](TweenState& sequence) { Append(Call(sequence.target, 0, std::move(callback))); });
}

Tween Tween::Ease(Curve ease) const {
    return Change([&](TweenState& tween) { tween.ease = std::move(ease); });
}

Tween Tween::Delay(float seconds) const {
    return Change([&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::Loops(int count, LoopType type) const {
    return Change([&](TweenState& tween) {
        // A count of 0 plays once; a negative one plays without end.
        tween.loops = count == 0 ? 1 : count;
        tween.loopType = type;
    });
}

Tween Tween::RealTime(bool on) const {
    return Change([&](TweenState& tween) { tween.realTime = on; });
}

Tween Tween::Relative() const {
    return Change([](TweenState& tween) { tween.relative = true; });
}

Tween Tween::OnStart(Owner owner, Action callback) const {
    return Change([&](TweenState& tween) { tween.onStart = {owner, std::move(callback)}; });
}

Tween Tween::OnUpdate(Owner owner, Action callback) const {
    return Change([&](TweenState& tween) { tween.onUpdate = {owner, std::move(callback)}; });
}

Tween Tween::OnLoop(Owner owner, Action callback) const {
    return Change([&](TweenState& tween) { tween.onLoop = {owner, std::move(callback)}; });
}

Tween Tween::OnComplete(Owner owner, Action callback) const {
    return Change([&](TweenState& tween) { tween.onComplete = {owner, std::move(callback)}; });
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !state.lock()->paused;
}

float Tween::Elapsed() const {
    const auto tween = state.lock();
    // The clock includes the delay, and runs on through all loops: 3.5 on the clock after a delay
    // of 1 gives 2.5.
    return IsActive() ? float(std::max(0.0, tween->clock - tween->delay)) : 0;
}

float Tween::Duration() const {
    return IsActive() ? float(state.lock()->duration) : 0;
}

void Tween::Pause() const {
    Change([](TweenState& tween) { tween.paused = true; });
}

void Tween::Play() const {
    Change([](TweenState& tween) { tween.paused = false; });
}

void Tween::Kill() const {
    Change(&TweenState::Kill);
}

void Tween::Complete() const {
    Change(Finish);
}

void Tween::KillAll(Owner target) {
    ForEachActive([&](TweenState& tween) {
        if (tween.target == target) tween.Kill();
    });
}

void Tween::CompleteAll(Owner target) {
    ForEachActive([&](TweenState& tween) {
        if (tween.target == target) Finish(tween);
    });
}

bool Tween::IsTweening(Owner target) {
    bool found = false;
    ForEachActive([&](const TweenState& tween) { found |= tween.target == target; });
    return found;
}

void Tween::KillEverything() {
    ForEachActive([](TweenState& tween) { tween.Kill(); });
}

Suspension Tween::operator co_await() const {
    // Always a step at least, so that a loop round a tween whose target is gone cannot spin.
    return {[tween = *this] { return !tween.IsActive(); }};
}

void Tween::StepAll() {
    ForEachActive([](TweenState& tween) {
        bool sound = false;
        Guarded("A tween", [&] {
            tween.Advance();
            // Reached only if Advance did not throw. A tween that threw is killed, or it would
            // throw again at each step.
            sound = true;
        });
        if (!sound) tween.Kill();
    });
    // Done after the visits, which go by index. Members stay alive through their sequence's own
    // list.
    std::erase_if(AllTweens(), [](const auto& tween) { return tween->inSequence || !tween->IsActive(); });
}
