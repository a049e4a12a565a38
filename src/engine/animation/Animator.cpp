/*
 * Plays clips through a state machine and writes the result to the node tree. A step runs through
 * Advance: each layer first looks for a transition, then moves its clocks, and the pose is applied
 * from all layers together. Calls to behaviours and clip events are only queued as notices
 * meanwhile, and go out after the pose is written. Layers, behaviours and notices refer to states
 * by index into the present graph, so they are renewed whenever it is.
 */
#include "engine/animation/Animator.h"

#include "engine/base/Guarded.h"
#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/flow/Time.h"

namespace {

/// Lets a clip of a whole number of steps end on its last step despite rounding.
constexpr double TimeTolerance = 1e-6;

auto& animators = RunStatic<std::vector<Ref<Animator>>>();

// Tells whether an any-state transition may re-enter the current state. A condition that merely
// stays true would restart it on every step, while a trigger is used up.
bool NeedsTrigger(const AnimatorTransition& transition) {
    return std::ranges::any_of(transition.conditions, [](const auto& condition) {
        return condition.test == AnimatorTransition::Condition::Test::Trigger;
    });
}

// Without an exit time, a transition with no conditions waits for the end of the clip, at 1 less
// the tolerance, and one with conditions may leave at any time.
double EarliestExit(const AnimatorTransition& transition) {
    return transition.exitTime.value_or(transition.conditions.empty() ? 1 : -Math::Infinity) - TimeTolerance;
}

}  // namespace

Animator& Animator::AddTo(Node& node, AnimatorController controller) {
    return AddTo(node, AnimatorGraph::Compile(std::move(controller)));
}

Animator& Animator::AddTo(Node& node, AnimatorGraphPtr graph) {
    return node.Add<Animator>([&](Animator& animator) { animator.SetController(std::move(graph)); });
}

Animator& Animator::AddTo(Node& node, AnimationClip clip) {
    AnimatorController controller;
    controller.Add(std::move(clip));
    return AddTo(node, std::move(controller));
}

// Dead references are dropped before the loop. One that dies during it, through another animator's
// calls, is met by the null check.
void Animator::StepAll() {
    std::erase_if(animators, [](const Ref<Animator>& animator) { return !animator; });
    // By index: a clip may switch on further animators, which are then posed in the same step.
    for (size_t i = 0; i < animators.size(); ++i) {
        Animator* animator = animators[i].Get();
        if (!animator || !animator->IsRunning()) continue;
        Guarded("An animator", [animator] { animator->Advance(animator->StepSeconds()); });
    }
}

void Animator::SetController(AnimatorController controller) {
    SetController(AnimatorGraph::Compile(std::move(controller)));
}

// The pose is released while the old graph is still there to describe its channels. Layers start
// with nothing playing, so the next step enters their default states.
void Animator::SetController(AnimatorGraphPtr value) {
    if (graph) pose.Release(*graph);
    graph = std::move(value);
    layers.clear();
    behaviours.clear();
    notices.clear();
    if (!graph) return;
    for (int i = 0; i < graph->LayerCount(); ++i) layers.push_back({{}, graph->Layer(i).weight});
    for (int i = 0; i < graph->StateCount(); ++i) behaviours.push_back(graph->State(i).behaviours);
}

void Animator::Play(std::string_view state) {
    CrossFade(state, 0);
}

// Unlike the other ways in, this does not ask whether the state is current, so it can restart or
// scrub the one that is playing.
void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = RequireState(state);
    if (index != AnimatorGraph::NoState) Enter(index, 0, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    const int index = RequireState(state);
    if (index != AnimatorGraph::NoState && !IsCurrent(index)) Enter(index, seconds, 0);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (!HasLayer(layer) || layers[layer].playing.empty()) return {};
    return Describe(layers[layer].playing.back());
}

bool Animator::IsInTransition(int layer) const {
    return HasLayer(layer) && layers[layer].playing.size() > 1;
}

bool Animator::HasState(std::string_view state) const {
    return graph && graph->FindState(state) != AnimatorGraph::NoState;
}

// The pointers lead into the graph and hold only as long as it does. A state's blend clip follows
// its main clip.
std::vector<const AnimationClip*> Animator::Clips() const {
    std::vector<const AnimationClip*> clips;
    for (int i = 0; graph && i < graph->StateCount(); ++i) {
        const AnimatorState& state = graph->State(i);
        clips.push_back(&state.clip);
        if (state.blendClip) clips.push_back(&*state.blendClip);
    }
    return clips;
}

// A path is listed once for each of its channels, so it can appear more than once.
std::vector<std::string> Animator::MissingPaths() const {
    if (!graph) return {};
    std::vector<std::string> paths;
    for (const AnimationChannel& channel : graph->Channels()) {
        if (!channel.FindNode(Self())) paths.push_back(channel.path);
    }
    return paths;
}

float Animator::LayerWeight(int layer) const {
    return HasLayer(layer) ? layers[layer].weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (HasLayer(layer)) layers[layer].weight = Math::Clamp01(weight);
}

void Animator::Advance(float seconds) {
    // Keeps the graph alive during the calls below, and shows whether one of them has replaced it.
    const AnimatorGraphPtr running = graph;
    if (!running) return;
    for (int layer = 0; layer < int(layers.size()); ++layer) StepLayer(layer, seconds * speed);
    pose.Apply(Self(), *running, layers, parameters);
    const Ref<Animator> alive = this;
    // The list is taken out first, so notices that these calls cause wait for the next advance.
    // Once the graph has changed, the rest are dropped, since their state indexes belong to the
    // old one.
    for (const Notice& notice : std::exchange(notices, {})) {
        if (alive && graph == running) Deliver(notice);
    }
}

float Animator::StepSeconds() const {
    return realTime ? Time::RealDelta() : Time::Delta();
}

// Lists an animator once per id. Without this, switching it off and on would add a second entry
// and advance it twice a step.
void Animator::OnEnable() {
    if (std::exchange(listedAs, Id()) != Id()) animators.push_back(this);
}

// An active node means that only the component was disabled, so everything is kept. Otherwise the
// emptied layers begin again at their default states; parameter values and layer weights stay.
void Animator::OnDisable() {
    if (Self().IsActive()) return;
    for (AnimatorLayerState& layer : layers) layer.playing.clear();
    parameters.ResetTriggers();
    notices.clear();
}

int Animator::RequireState(std::string_view name) const {
    const int state = graph ? graph->FindState(name) : AnimatorGraph::NoState;
    if (state == AnimatorGraph::NoState) Log::Error("The animator of {} has no state \"{}\"", Self().Path(), name);
    return state;
}

bool Animator::IsCurrent(int state) const {
    const auto& playing = layers[graph->State(state).layer].playing;
    return !playing.empty() && playing.back().state == state;
}

AnimatorStateInfo Animator::Describe(const Playback& playback) const {
    const AnimatorState& state = graph->State(playback.state);
    return {state.name, float(playback.time), state.clip.Length(), state.layer};
}

// The exit is noted before the list is cleared, while the old playback still exists. A playback
// starts with a fade below 1 only if others lie beneath it and `fadeSeconds` is above 0, which
// keeps the division in AdvancePlayback valid.
void Animator::Enter(int state, float fadeSeconds, float normalizedTime) {
    auto& playing = layers[graph->State(state).layer].playing;
    if (!playing.empty()) Note(Notice::Kind::Exit, playing.back());
    if (fadeSeconds <= 0) playing.clear();
    playing.push_back({state, normalizedTime, playing.empty() ? 1.f : 0.f, fadeSeconds});
    Note(Notice::Kind::Enter, playing.back());
}

void Animator::StepLayer(int layer, float seconds) {
    auto& playing = layers[layer].playing;
    if (playing.empty()) {
        const int first = graph->DefaultState(layer);
        if (first == AnimatorGraph::NoState) return;
        Enter(first, 0, 0);
    }
    // At most one transition is taken per step, and the state's own are tried only if none from
    // any state was. A state entered here is also advanced in this step.
    if (!TakeTransition(layer, graph->Layer(layer).anyStateTransitions, true)) {
        TakeTransition(layer, graph->State(playing.back().state).transitions, false);
    }
    // States that are fading out keep moving too. Afterwards the oldest are dropped once the
    // playback above them has fully faded in.
    for (Playback& playback : playing) AdvancePlayback(playback, seconds, &playback == &playing.back());
    while (playing.size() > 1 && playing[1].fade >= 1) playing.erase(playing.begin());
    Note(Notice::Kind::Update, playing.back());
}

bool Animator::TakeTransition(int layer, const std::deque<AnimatorTransition>& transitions, bool fromAnyState) {
    // A copy, because Enter changes the list that it comes from.
    const Playback current = layers[layer].playing.back();
    for (const AnimatorTransition& transition : transitions) {
        if (current.time < EarliestExit(transition) || !parameters.Allow(transition)) continue;
        const int target = graph->FindState(transition.target, layer);
        if (target == AnimatorGraph::NoState) continue;
        if (fromAnyState && target == current.state && !NeedsTrigger(transition)) continue;
        // Triggers are used up only when every check has passed, so a refused transition leaves
        // them set.
        parameters.UseTriggers(transition);
        // There is nothing to fade from before the first pose.
        const bool shown = current.advanced || IsInTransition(layer);
        Enter(target, shown ? transition.fadeSeconds : 0, 0);
        return true;
    }
    return false;
}

void Animator::AdvancePlayback(Playback& playback, float seconds, bool isCurrent) {
    const AnimatorState& state = graph->State(playback.state);
    // The size of the step counts, so a fade also completes when playing backwards. A step of 0.1
    // s in a fade of 0.4 s adds 0.25.
    if (playback.fade < 1) playback.fade += std::abs(seconds) / playback.fadeSeconds;
    // A state timed by a parameter returns before events are noted, so it calls none.
    if (!state.timeParameter.empty()) {
        playback.time = parameters.Value(state.timeParameter);
        playback.advanced = true;
        return;
    }
    // Seconds become a share of the clip: 0.1 s at speed 2 in a clip of 0.5 s adds 0.4.
    const double now = playback.time + double(seconds) * state.speed / state.clip.Length();
    // A clock that stands still leaves `advanced` unset, so events at the starting moment are
    // still due once it moves.
    if (now == playback.time) return;
    if (isCurrent) NoteEvents(playback, now);
    playback.time = now;
    playback.advanced = true;
}

void Animator::NoteEvents(const Playback& before, double now) {
    const AnimationClip& clip = graph->State(before.state).clip;
    // The first advance includes events at its starting moment. Later ones exclude it, since the
    // step before reached that far, and so no event is called twice.
    const double from = before.advanced ? before.time + TimeTolerance : before.time - TimeTolerance;
    const double to = now + TimeTolerance;
    // A loop may cross into another lap. Going from 0.9 to 1.1, an event at 0.05 is tried as 0.05
    // and 1.05, and the second is called. Without looping only lap 0 counts, though time runs on.
    const int firstLap = clip.IsLooping() ? Math::FloorToInt(before.time) : 0;
    const int lastLap = clip.IsLooping() ? Math::FloorToInt(to) : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        for (size_t i = 0; i < clip.Events().size(); ++i) {
            const double time = lap + double(clip.Events()[i].time) / clip.Length();
            if (time > from && time <= to) notices.push_back({Notice::Kind::ClipEvent, before, i});
        }
    }
}

// The playback is copied, so a behaviour is told the time at which the notice was made.
void Animator::Note(Notice::Kind kind, const Playback& playback) {
    if (!behaviours[playback.state].empty()) notices.push_back({kind, playback});
}

void Animator::Deliver(const Notice& notice) {
    const int state = notice.playback.state;
    if (notice.kind == Notice::Kind::ClipEvent) return graph->State(state).clip.Events()[notice.event].call(Self());
    const AnimatorStateInfo info = Describe(notice.playback);
    for (const AnyStateBehaviour& behaviour : behaviours[state]) {
        if (notice.kind == Notice::Kind::Enter) (*behaviour).OnStateEnter(*this, info);
        if (notice.kind == Notice::Kind::Update) (*behaviour).OnStateUpdate(*this, info);
        if (notice.kind == Notice::Kind::Exit) (*behaviour).OnStateExit(*this, info);
    }
}
