/*
 * Passes pointer callbacks on as events, so that other components can follow a rectangle's input
 * without being handlers themselves.
 */
#pragma once

#include "engine/Core.h"
#include "engine/ui/input/PointerHandlers.h"

/// Relays the presses and drags on its rectangle.
class Drager : public Component, public PressHandler, public DragHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { OnPointerDownEvent.Raise(event); }
    void OnBeginDrag(const PointerEvent& event) override { OnBeginDragEvent.Raise(event); }
    void OnDrag(const PointerEvent& event) override { OnDragEvent.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { OnEndDragEvent.Raise(event); }

    /// Ends a listener's subscriptions to all four events.
    void Forget(Owner listener) {
        // All four events have to share one type for this list. An event added to the class must
        // be added here too, or Forget would leave its listeners subscribed.
        for (auto* event : {&OnBeginDragEvent, &OnDragEvent, &OnEndDragEvent, &OnPointerDownEvent})
            event->Unsubscribe(listener);
    }

    Event<const PointerEvent&> OnBeginDragEvent, OnDragEvent, OnEndDragEvent, OnPointerDownEvent;
};
