#pragma once

#include <span>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"

class Renderer;

/// A graphic or a model, with what it inherits.
struct CanvasItem {
    Graphic* graphic = nullptr;
    Renderer* renderer = nullptr;
    CanvasScope scope;

    /// The graphic's colour on the screen.
    Color ShownColor() const { return graphic->Tint() * scope.tint; }
    /// The part of the screen in which the graphic can show; empty when there is none.
    Rect VisibleBounds() const;
};

/// What canvases hold at one moment, back to front. It never looks below an inactive node. Do not keep it.
class CanvasItems {
public:
    static constexpr Rect WholeScreen{{0, 0}, {Screen::Width, Screen::Height}};

    static CanvasItems OnScreen();
    static CanvasItems Below(const Node& root);

    std::span<const CanvasItem> All() const { return items; }
    /// Without those behind a solid backdrop that fills the screen.
    std::span<const CanvasItem> Uncovered() const;
    bool CoversScreen() const;

    void DrawOnScreen(DrawList& list) const;
    void DrawInWorld(DrawList& list, float density) const;

private:
    void Collect(const Node& node, CanvasScope scope);

    std::vector<CanvasItem> items;
};
