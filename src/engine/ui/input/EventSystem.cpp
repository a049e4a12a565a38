/*
 * Turns the pointer's state in each step into handler calls. A press creates a Gesture, which
 * settles at once which nodes hear the press, the click and the drag. Later steps hold it until
 * the pointer is let go, pressed anew, or a modal canvas appears. Its nodes are kept as Ref and
 * checked before use, because a handler may destroy them midway. Without a press nothing is sent,
 * so there is no hovering.
 */
#include "engine/ui/input/EventSystem.h"

#include "engine/base/Guarded.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/input/PointerHit.h"

namespace {

template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    // By index, because a handler may add components or destroy the node.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        Component& component = *node->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        // Checked just before each call, so a handler can stop a later component of the same node
        // from hearing the event.
        if (!handler || !component.IsRunning()) continue;
        Guarded("A pointer handler", [&] { (handler->*callback)(event); }, &typeid(component));
    }
}

std::vector<Ref<Node>> DragTargets(PointerHit hit) {
    std::vector<Ref<Node>> targets;
    while (Node* target = hit.Nearest<DragHandler>()) {
        targets.emplace_back(target);
        // The search goes on from the parent, so targets are listed from the innermost outwards. A
        // hit that is not interactable yields none.
        hit.node = target->Parent();
    }
    return targets;
}

/// From one press to its release.
class Gesture {
public:
    explicit Gesture(Vec2 position) : event{position, {}, position}, beganModal(Canvas::IsModalShown()) {
        const PointerHit hit = PointerHit::At(position);
        pressed = hit.Nearest<PressHandler>();
        clicked = hit.Nearest<ClickHandler>();
        dragged = DragTargets(hit);
        // A button keeps its press from whatever listens behind it in the tree.
        if (pressed && clicked && !pressed->IsWithin(*clicked)) pressed = nullptr;
        // Enter handlers hear a press before press handlers do.
        Enter(hit);
        Send(pressed, &PressHandler::OnPointerDown, event);
    }

    // A modal that was already up when the press began does not end it; otherwise nothing inside a
    // modal could be pressed.
    bool IsInterrupted() const { return !beganModal && Canvas::IsModalShown(); }

    void Hold(const PointerState& pointer) {
        event.position = pointer.position;
        event.delta = pointer.delta;
        Enter(PointerHit::At(event.position));
        if (event.delta == Vec2::Zero || dragged.empty()) return;
        // Measured from the press, so slow movement adds up: steps of 4 along a line reach 12 and
        // start the drag in the third. Moving back does not end it, and the first OnDrag follows
        // in the same step.
        if (!dragging && Vec2::Distance(event.position, event.pressPosition) >= EventSystem::DragThreshold) BeginDrag();
        if (dragging) SendDrag(&DragHandler::OnDrag);
    }

    void End(bool mayClick) {
        event.delta = {};
        // Decided before OnPointerUp is sent, as that handler may move or hide the button.
        const bool isClick = mayClick && clicked && PointerHit::At(event.position).Nearest<ClickHandler>() == &*clicked;
        Send(pressed, &PressHandler::OnPointerUp, event);
        if (isClick) Send(clicked, &ClickHandler::OnPointerClick, event);
        if (dragging) SendDrag(&DragHandler::OnEndDrag);
    }

private:
    void Enter(const PointerHit& hit) {
        const Ref<Node> now = hit.Nearest<EnterHandler>();
        // Passing over no handler stores null, so coming back to the same node sends the event
        // again.
        if (std::exchange(entered, now) != now) Send(now, &EnterHandler::OnPointerEnter, event);
    }

    void BeginDrag() {
        dragging = true;
        // A drag rules out the click at the end of this gesture.
        clicked = nullptr;
        // A pressed node that is dragged itself, such as a slider, keeps its press until the
        // release. Any other gets its OnPointerUp now, and clearing it keeps End from sending a
        // second one.
        if (!std::ranges::count(dragged, pressed)) {
            Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
        }
        SendDrag(&DragHandler::OnBeginDrag);
    }

    void SendDrag(void (DragHandler::*callback)(const PointerEvent&)) const {
        for (const Ref<Node>& node : dragged) Send(node, callback, event);
    }

    PointerEvent event;
    Ref<Node> pressed, clicked, entered;
    std::vector<Ref<Node>> dragged;
    bool beganModal;
    bool dragging = false;
};

}  // namespace

void EventSystem::Step() {
    static auto& gesture = RunStatic<std::optional<Gesture>>();
    const PointerState pointer = Input::Pointer(InputLayer::Interface);
    if (gesture && (!pointer.held || pointer.pressed || gesture->IsInterrupted())) {
        // The console takes a held pointer away by releasing it for this layer alone, and that is no click.
        gesture->End(pointer.released && !Input::Pointer(InputLayer::Console).held);
        gesture.reset();
    }
    // The old gesture has ended by now, so a new press never overlaps it. Holding starts one step
    // later.
    if (pointer.pressed) {
        gesture = Gesture(pointer.position);
    } else if (gesture) {
        gesture->Hold(pointer);
    }
}
