/*
 * Collects input as it is posted and hands it out step by step, so that what the getters tell
 * about pointer, keys, text and wheel stays the same throughout a step. BeginStep first advances
 * one device pointer from the queue, then takes over keys, text and wheel, and last derives a
 * pointer for each layer from the device and the captures. The touch count alone skips this and
 * changes as soon as it is posted.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>

#include "engine/base/RunStatic.h"

namespace {

constexpr size_t LayerCount = size_t(InputLayer::Count);
using KeySet = std::bitset<size_t(Key::Count)>;

struct PointerEvent {
    enum class Kind { Down, Move, Up } kind;
    Vec2 position;
};

struct State {
    std::deque<PointerEvent> posted;
    KeySet postedPresses, keysDown;
    std::string postedText, text;
    float postedWheel = 0, wheel = 0;
    int stepsToShare = 1;
    int touchCount = 0;
    std::bitset<LayerCount> captures;

    PointerState device;
    KeySet pressed, held;
    std::array<PointerState, LayerCount> pointers;
    /// The lowest layer that hears this step's input.
    size_t lowestHearing = 0;
};

State& state = RunStatic<State>();

bool IsMove(const PointerEvent& event) {
    return event.kind == PointerEvent::Kind::Move;
}

/// Applies this step's share of the moves at the head of the queue.
void TakeMoves() {
    const auto firstOther = std::ranges::find_if_not(state.posted, IsMove);
    const int moves = int(firstOther - state.posted.begin());
    const bool spread = state.device.held && firstOther == state.posted.end();
    // The share is rounded up so that the queue is empty by the last step. Seven moves over three
    // steps go as 3, 2 and 2, since the number of steps left falls by one each time. If a press or
    // release waits behind the moves, they are taken at once so as not to delay it.
    const int share = spread ? (moves + state.stepsToShare - 1) / state.stepsToShare : moves;
    if (share == 0) return;
    const Vec2 reached = state.posted[share - 1].position;
    state.device.delta = reached - state.device.position;
    state.device.position = reached;
    state.posted.erase(state.posted.begin(), state.posted.begin() + share);
}

void AdvanceDevice() {
    PointerState& device = state.device;
    // Position and hold carry over, while the pressed and released marks last a single step.
    device = {.position = device.position, .delta = {}, .held = device.held};
    TakeMoves();
    // A drag gets a step of its own, and the press or release behind it waits for the next. One
    // such event is taken per step, so a quick tap shows as pressed in one step and released in
    // the following one.
    const bool dragged = device.held && device.delta != Vec2::Zero;
    if (dragged || state.posted.empty() || IsMove(state.posted.front())) return;

    const PointerEvent event = state.posted.front();
    state.posted.pop_front();
    const bool down = event.kind == PointerEvent::Kind::Down;
    device.pressed = down && !device.held;
    device.released = !down && device.held;
    device.held = down;
    // Moves made before the press must not count as dragging.
    device.delta = {};
    // A release is posted without a position, so the pointer stays where it last was.
    if (down) device.position = event.position;
}

/// A layer holds the pointer only when it heard the press and has heard everything since.
PointerState AsHeard(const PointerState& before, bool hearing) {
    const PointerState& device = state.device;
    // A layer that loses the input while holding sees one release, with its position frozen. The
    // next step finds it no longer holding, so the release is not repeated.
    if (!hearing) return {.position = before.position, .delta = {}, .released = before.held};
    // A layer that begins to hear in mid-press stays unheld until a new press.
    const bool held = device.pressed || (before.held && device.held);
    return {device.position, device.delta, held, device.pressed, before.held && !held};
}

}  // namespace

const PointerState& Input::Pointer(InputLayer layer) {
    return state.pointers[size_t(layer)];
}

int Input::TouchCount() {
    return state.touchCount;
}

bool Input::KeyPressed(Key key, InputLayer layer) {
    return state.pressed[size_t(key)] && size_t(layer) >= state.lowestHearing;
}

bool Input::KeyHeld(Key key) {
    return state.held[size_t(key)];
}

const std::string& Input::TypedText() {
    return state.text;
}

float Input::Wheel() {
    return state.wheel;
}

void Input::SetCaptured(InputLayer layer, bool captured) {
    state.captures[size_t(layer)] = captured;
}

void Input::PostPointerDown(Vec2 position) {
    state.posted.push_back({PointerEvent::Kind::Down, position});
}

void Input::PostPointerMove(Vec2 position) {
    state.posted.push_back({PointerEvent::Kind::Move, position});
}

void Input::PostPointerUp() {
    state.posted.push_back({PointerEvent::Kind::Up, {}});
}

void Input::PostKey(Key key, bool down) {
    // Repeated downs of a key that is already down do not count as new presses.
    if (down && !state.keysDown[size_t(key)]) state.postedPresses.set(size_t(key));
    state.keysDown[size_t(key)] = down;
}

void Input::PostText(const std::string& text) {
    state.postedText += text;
}

void Input::PostWheel(float notches) {
    state.postedWheel += notches;
}

void Input::PostTouchCount(int count) {
    state.touchCount = count;
}

void Input::SpreadOver(int steps) {
    state.stepsToShare = std::max(steps, 1);
}

void Input::BeginStep() {
    AdvanceDevice();
    // This must follow AdvanceDevice, which divides by the count as it was. SpreadOver keeps it at
    // 1 or more.
    SpreadOver(state.stepsToShare - 1);
    state.pressed = std::exchange(state.postedPresses, {});
    // A key that went down and up between two steps is gone from keysDown, but still counts as
    // held for this one step.
    state.held = state.keysDown | state.pressed;
    state.text = std::exchange(state.postedText, {});
    state.wheel = std::exchange(state.postedWheel, 0);

    state.lowestHearing = 0;
    for (size_t layer = 0; layer < LayerCount; ++layer) {
        // The highest capturing layer wins, because later layers overwrite earlier ones. With
        // none, the lowest stays 0 and every layer hears.
        if (state.captures[layer]) state.lowestHearing = layer;
    }
    for (size_t layer = 0; layer < LayerCount; ++layer) {
        state.pointers[layer] = AsHeard(state.pointers[layer], layer >= state.lowestHearing);
    }
}
