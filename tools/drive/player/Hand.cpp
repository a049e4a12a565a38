/*
 * Plays gestures as posted pointer and key events. The pointer's state is kept in down and
 * position, and longer gestures are built from Press, MoveTo and Release, which step the game
 * after posting so that it can take in the event. Taps on a named button or a node first look for
 * a place, stepping the game until there is one or the time runs out.
 */
#include "drive/player/Hand.h"

#include "drive/Steps.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/input/PointerHit.h"

namespace {

std::optional<Vec2> PlaceOfButton(const std::string& name) {
    for (const auto& button : UiQuery::ReachableButtons()) {
        if (button.name == name) return button.position;
    }
    return std::nullopt;
}

/// A place where a tap would reach this node or something below it.
std::optional<Vec2> PlaceOfNode(const Node& node) {
    for (const auto& button : UiQuery::ReachableButtons()) {
        if (button.node->IsWithin(node)) return button.position;
    }
    // With no button inside, the middle of the rectangle will do, provided that a hit there lands
    // on something interactable within the node and not on a cover.
    const auto* rect = node.Get<RectTransform>();
    if (!rect || !node.IsActive()) return std::nullopt;
    const Vec2 middle = Canvas::ScreenBounds(*rect).Center();
    const PointerHit hit = PointerHit::At(middle);
    return hit.interactable && hit.node && hit.node->IsWithin(node) ? std::optional(middle) : std::nullopt;
}

}  // namespace

void Hand::Wait(float seconds) {
    for (int64_t steps = StepsIn(seconds); steps > 0; --steps) Step();
}

bool Hand::WaitUntil(const std::function<bool()>& condition, float mostSeconds) {
    // The condition is tested before the first step and after the last: a limit of three steps
    // gives up to four tests, and a limit of zero just one.
    for (int64_t steps = StepsIn(mostSeconds); !condition(); --steps) {
        if (steps <= 0) return false;
        Step();
    }
    return true;
}

void Hand::Press(Vec2 at) {
    Release();
    position = at;
    down = true;
    Input::PostPointerDown(at);
    Step();
}

void Hand::Release() {
    if (!down) return;
    Lift();
    Step();
}

void Hand::Lift() {
    if (std::exchange(down, false)) Input::PostPointerUp();
}

void Hand::SetDown(bool wanted, Vec2 at) {
    // An unchanged state still takes a step, and a new place is then ignored; MoveTo is what moves
    // a held pointer.
    if (wanted == down) {
        Step();
    } else if (wanted) {
        Press(at);
    } else {
        Release();
    }
}

void Hand::Tap(Vec2 at) {
    Hold(0, at);
}

void Hand::Hold(float seconds, Vec2 at) {
    Press(at);
    Wait(seconds);
    Release();
}

void Hand::MoveTo(Vec2 target, float seconds) {
    const Vec2 start = position;
    // At least one step, so that a move of zero seconds still reaches the target.
    const int64_t steps = std::max<int64_t>(StepsIn(seconds), 1);
    for (int64_t done = 1; done <= steps; ++done) {
        position = Vec2::Lerp(start, target, float(done) / float(steps));
        Input::PostPointerMove(position);
        Step();
    }
}

void Hand::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void Hand::Back() {
    Input::PostKey(Key::Escape, true);
    Input::PostKey(Key::Escape, false);
    Step();
}

Vec2 Hand::Aim(Vec3 worldPoint) {
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(worldPoint);
    return {onScreen.x, onScreen.y};
}

bool Hand::CanTap(const std::string& button) {
    return PlaceOfButton(button).has_value();
}

bool Hand::TapButton(const std::string& button, float mostSeconds) {
    return TapWhenFound([&] { return PlaceOfButton(button); }, mostSeconds);
}

bool Hand::TapNode(const Node& node, float mostSeconds) {
    // The node may be destroyed during the wait; it then counts as not found, and the search runs
    // out and returns false.
    const Ref<const Node> target(node);
    return TapWhenFound([&] { return target ? PlaceOfNode(*target) : std::nullopt; }, mostSeconds);
}

bool Hand::TapWhenFound(const std::function<std::optional<Vec2>()>& findPlace, float mostSeconds) {
    std::optional<Vec2> place;
    if (!WaitUntil([&] { return (place = findPlace()).has_value(); }, mostSeconds)) return false;
    Tap(*place);
    return true;
}
