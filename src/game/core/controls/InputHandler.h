#pragma once

#include "engine/Core.h"
#include "engine/ui/input/PointerHandlers.h"

/// Lies over the play area, behind every screen, and relays the pointer to the mini-games in the scene.
class InputHandler : public Component, public PressHandler, public DragHandler, public ClickHandler {
public:
    /// True when the pointer goes down, false when it goes up.
    static inline auto& OnDive = RunStatic<Event<bool>>();
    static inline auto& OnBeginDragEvent = RunStatic<Event<const PointerEvent&>>();
    static inline auto& OnDragEvent = RunStatic<Event<const PointerEvent&>>();
    static inline auto& OnEndDragEvent = RunStatic<Event<const PointerEvent&>>();
    /// A press and release with no drag.
    static inline auto& OnClickEvent = RunStatic<Event<const PointerEvent&>>();

    void OnPointerDown(const PointerEvent&) override { OnDive.Raise(true); }
    void OnPointerUp(const PointerEvent&) override { OnDive.Raise(false); }
    void OnDrag(const PointerEvent& event) override { OnDragEvent.Raise(event); }
    void OnBeginDrag(const PointerEvent& event) override { OnBeginDragEvent.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { OnEndDragEvent.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { OnClickEvent.Raise(event); }
    /// The play area is not a button.
    bool AcceptsClicks() const override { return false; }
};
