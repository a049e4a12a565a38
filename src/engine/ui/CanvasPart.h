#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

/// What a node of a canvas inherits from those above it.
struct CanvasScope {
    Color tint = Color::White;
    Vec2 nudge;                ///< Moves the picture, but not the place that takes hits.
    std::optional<Rect> clip;  ///< In screen space.
    int sortingOrder = 0;
    bool takesHits = true;
    bool interactable = true;
};

/// Base of the components that a canvas knows. Adding one gives the node a rectangle.
class CanvasPart : public Component {
public:
    RectTransform& Box() const { return *box; }
    /// Changes what this node and all below it inherit.
    virtual void Narrow(CanvasScope&) const {}

protected:
    void OnAdded() override { box = RectTransform::Of(this); }

private:
    Ref<RectTransform> box;
};
