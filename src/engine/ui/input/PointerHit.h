#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/input/PointerHandlers.h"

class CanvasItems;

/// What the pointer meets at a place on the screen.
struct PointerHit {
    Node* node = nullptr;  ///< That of the foremost raycast target.
    bool interactable = false;

    static PointerHit At(Vec2 screenPoint);
    /// For many points of one moment.
    static PointerHit At(Vec2 screenPoint, const CanvasItems& screen);

    /// The nearest node, from the hit upwards, with a running handler of that kind; or null.
    template <class Handler>
    Node* Nearest() const {
        for (Node* each = interactable ? node : nullptr; each; each = each->Parent()) {
            for (const auto& component : each->Components()) {
                if (component->IsRunning() && dynamic_cast<Handler*>(component.get())) return each;
            }
        }
        return nullptr;
    }
};
