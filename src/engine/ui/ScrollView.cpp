/*
 * Moves the content along one axis by drag, wheel, glide and spring. `OnBeginDrag` fixes the grip
 * and `OnDrag` places the content by it; `OnLateUpdate` measures the speed meanwhile and uses it
 * after release. They share `velocity` and the limits from `Ends`, which is worked out afresh from
 * the current rectangles.
 */
#include "engine/ui/ScrollView.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasItems.h"
#include "engine/ui/input/PointerHit.h"

namespace {

constexpr float OverstretchShare = 0.35f;
constexpr float SpringSeconds = 0.1f;
constexpr float GlideKeptPerStep = 0.965f;
constexpr float VelocitySmoothing = 0.4f;
constexpr float RestingSpeed = 4;
constexpr float RestingDistance = 0.1f;
constexpr float PixelsPerNotch = 140;

/// Whether its middle is on the screen with nothing in front of it.
bool IsWithinReach(const ScrollView& view) {
    const Vec2 middle = Canvas::ScreenBounds(view.Box()).Center();
    return CanvasItems::WholeScreen.Contains(middle) && PointerHit::At(middle).Nearest<ScrollView>() == &view.Self();
}

}  // namespace

ScrollView::Travel ScrollView::Ends() const {
    const Rect view = Box().LocalRect();
    const Rect inner = content->LocalRect();
    const Vec2 anchor = content->Self().LocalPosition().XY() - content->AnchoredPosition();
    // The position at which the top left corners of view and content meet; `anchor` is where the
    // content's anchored position would be zero.
    const float start = (view.At(Anchor::TopLeft) - inner.At(Anchor::TopLeft) - anchor)[Axis()];
    const float excess = Math::Max(0, (inner.Size() - view.Size())[Axis()]);
    // y is up, so vertical content rises towards its end while horizontal content moves left.
    // Content 1000 high in a view of 300 travels 700; content that fits has both ends equal.
    return {start, horizontal ? start - excess : start + excess};
}

Vec2 ScrollView::AnchoredAt(float position) const {
    Vec2 anchored = content->AnchoredPosition();
    anchored[Axis()] = position;
    return anchored;
}

float ScrollView::Progress() const {
    const Travel ends = Ends();
    return Math::InverseLerp(ends.start, ends.end, Position());
}

void ScrollView::SetProgress(float progress) {
    const Travel ends = Ends();
    StopMovement();
    MoveTo(Math::Lerp(ends.start, ends.end, progress));
}

Vec2 ScrollView::PositionShowing(const Node& item) const {
    // How far the item must move to reach the middle of the view; the content moves by the same
    // amount, within its ends.
    const Vec2 offset = Box().LocalRect().Center() - Self().InverseTransformPoint(item.Position()).XY();
    return AnchoredAt(Ends().Clamp(Position() + offset[Axis()]));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    dragging = true;
    lastPosition = Position();
    // Measured from where the pointer was before this event, so the movement that began the drag
    // is not lost.
    grip = lastPosition - Box().ScreenToLocal(event.position - event.delta)[Axis()];
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging || !content) return;
    const float wanted = grip + Box().ScreenToLocal(event.position)[Axis()];
    // Past an end the content follows at 35 percent: pulled 100 units too far, it shows 35.
    MoveTo(Math::Lerp(Ends().Clamp(wanted), wanted, OverstretchShare));
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    // The hit test stands last, so it runs only when the wheel has turned.
    if (Input::Wheel() != 0 && !horizontal && !dragging && IsWithinReach(*this)) {
        StopMovement();
        MoveTo(Ends().Clamp(Position() - Input::Wheel() * PixelsPerNotch));
    }
    const float position = Position();
    const float allowed = Ends().Clamp(position);
    if (dragging) {
        // Leaves the present position in `lastPosition` for the next frame's measurement.
        const float moved = position - std::exchange(lastPosition, position);
        velocity = Math::Lerp(velocity, moved / Time::RealDelta(), VelocitySmoothing);
    } else if (std::abs(position - allowed) > RestingDistance) {
        MoveTo(Math::SmoothDamp(position, allowed, velocity, SpringSeconds, Time::RealDelta()));
    } else if (std::abs(velocity) > RestingSpeed) {
        velocity *= GlideKeptPerStep;
        MoveTo(position + velocity * Time::RealDelta());
    }
}
