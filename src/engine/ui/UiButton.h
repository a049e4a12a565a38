#pragma once

#include "engine/flow/Event.h"
#include "engine/ui/CanvasPart.h"
#include "engine/ui/input/PointerHandlers.h"

/// A plain button. It sinks and darkens while it is held, without touching the node's transform.
class UiButton : public CanvasPart, public PressHandler, public ClickHandler {
public:
    void Narrow(CanvasScope& scope) const override;

    void OnPointerDown(const PointerEvent&) override { held = interactable; }
    void OnPointerUp(const PointerEvent&) override { held = false; }
    void OnPointerClick(const PointerEvent&) override;
    bool AcceptsClicks() const override { return interactable; }

    Event<> onClick;
    bool interactable = true;
    bool showsState = true;  ///< Whether it looks different while it is held or not interactable.

protected:
    void OnDisable() override { held = false; }

private:
    bool held = false;
};
