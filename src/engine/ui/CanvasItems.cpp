/*
 * Flattens node trees into a back-to-front list of graphics and models, each with the scope it
 * inherits, and draws that list. `Collect` walks a branch depth first and narrows its own copy of
 * the scope at each node. `OnScreen` runs it over the root canvases and then sorts, while `Below`
 * takes a single branch with a default scope. Drawing on the screen starts at the last covering
 * item and applies clips; drawing in a world ignores clips and leaves models out.
 */
#include "engine/ui/CanvasItems.h"

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float LeastAlpha = 1.f / 255;

// A turned rectangle can have bounds that fill the screen while its corners leave gaps, hence the
// test of `right.y`. The bounds are already cut by the clip, so a masked backdrop does not count.
bool IsCover(const CanvasItem& item) {
    if (!item.graphic || !item.graphic->IsSolid() || item.ShownColor().a < 1) return false;
    const Affine& world = item.graphic->Self().WorldMatrix();
    const Vec2 size = item.VisibleBounds().Size();
    return world.right.y == 0 && size.x > Screen::Width - 1 && size.y > Screen::Height - 1;
}

void DrawGraphic(DrawList& list, const CanvasItem& item, float density) {
    Affine world = item.graphic->Self().WorldMatrix();
    // The nudge turns and scales with the node, and goes into a copy of the matrix, so the node
    // stays put.
    world.origin = world.origin + DVec3::From(world.Vector({item.scope.nudge, 0}));
    list.SetTransform(world);
    item.graphic->Draw(list, item.ShownColor(), density);
}

/// In whole steps, so that a pop or a punch paints nothing anew.
float Magnification(const Node& node) {
    constexpr float Most = 4;
    // A scale of 1.3 gives 1, 2.6 gives 3 and 9 gives 4.
    return Math::Clamp(std::round(node.WorldMatrix().up.Length()), 1, Most);
}

}  // namespace

// Needs `graphic`, so callers must rule out models first.
Rect CanvasItem::VisibleBounds() const {
    const Rect onScreen = Canvas::ScreenBounds(graphic->Box()).Intersection(CanvasItems::WholeScreen);
    return scope.clip ? onScreen.Intersection(*scope.clip) : onScreen;
}

CanvasItems CanvasItems::OnScreen() {
    const bool anyModal = Canvas::IsModalShown();
    CanvasItems all;
    for (const Ref<Canvas>& root : Canvas::Roots()) {
        CanvasScope scope;
        // Beside a modal root the others are still collected and drawn, but take no hits.
        scope.takesHits = root->modal || !anyModal;
        all.Collect(root->Self(), scope);
    }
    const auto order = [](const CanvasItem& item) { return item.scope.sortingOrder; };
    // The sort must be stable: items of equal order keep their hierarchy order.
    if (!std::ranges::is_sorted(all.items, {}, order)) std::ranges::stable_sort(all.items, {}, order);
    return all;
}

CanvasItems CanvasItems::Below(const Node& root) {
    CanvasItems all;
    all.Collect(root, {});
    return all;
}

void CanvasItems::Collect(const Node& node, CanvasScope scope) {
    const size_t first = items.size();
    for (const auto& component : node.Components()) {
        if (!component->IsRunning()) continue;
        if (auto* part = dynamic_cast<CanvasPart*>(component.get())) {
            part->Narrow(scope);
            if (auto* graphic = dynamic_cast<Graphic*>(part)) items.push_back({graphic, nullptr, {}});
        } else if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
            items.push_back({nullptr, renderer, {}});
        }
    }
    // Assigned only after the loop, so a part that follows a graphic on the same node still
    // narrows it.
    for (CanvasItem& item : std::span(items).subspan(first)) item.scope = scope;
    for (const Node* child : node.Children()) {
        if (child->ActiveSelf()) Collect(*child, scope);
    }
}

std::span<const CanvasItem> CanvasItems::Uncovered() const {
    const auto cover = std::find_if(items.rbegin(), items.rend(), IsCover);
    // `base()` lies one past the cover, so stepping back keeps the cover itself: with it at index
    // 2 of 5, items 2 to 4 remain.
    return {cover == items.rend() ? items.begin() : cover.base() - 1, items.end()};
}

bool CanvasItems::CoversScreen() const {
    return std::ranges::any_of(items, IsCover);
}

void CanvasItems::DrawOnScreen(DrawList& list) const {
    std::optional<Rect> clip;
    for (const CanvasItem& item : Uncovered()) {
        if (item.scope.tint.a < LeastAlpha) continue;
        // Models have no rectangle to test, so only the inherited alpha can skip them.
        if (item.graphic && (item.ShownColor().a < LeastAlpha || item.VisibleBounds().IsEmpty())) continue;
        if (item.scope.clip != clip) list.SetClip(clip = item.scope.clip);
        if (item.graphic) {
            DrawGraphic(list, item, Screen::PixelScale() * Magnification(item.graphic->Self()));
        } else {
            list.AddRenderer(*item.renderer);
        }
    }
    // Otherwise the last clip would also cut what is added to the list later.
    if (clip) list.SetClip(std::nullopt);
}

void CanvasItems::DrawInWorld(DrawList& list, float density) const {
    for (const CanvasItem& item : items) {
        if (item.graphic && item.ShownColor().a >= LeastAlpha) DrawGraphic(list, item, density);
    }
}
