#pragma once

#include "engine/math/Vec2.h"

/// Positions are reference pixels from the bottom left of the screen.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  ///< The movement of this step.
    Vec2 pressPosition;
};

// A component hears the pointer by also deriving from some of these. It must be running, and on or above a graphic
// that is a raycast target. A release gives up, then click, then end of drag.

/// Heard by the nearest node at or above the hit that has one.
struct PressHandler {
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is released, or as soon as a scroll view above takes it for a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
};

/// Heard by the nearest node that has one, when press and release are both on it and nothing was dragged.
struct ClickHandler {
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
    /// False while a click would do nothing, which keeps it out of `UiQuery::ReachableButtons`.
    virtual bool AcceptsClicks() const { return true; }
};

/// Heard by every node at or above the hit, so that one drag can both scroll a list and swipe its tab.
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// Once in each step in which the pointer moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

/// Heard by the nearest node that has one, when the pointer is pressed on it or comes over it while held.
struct EnterHandler {
    virtual ~EnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};
