/*
 * Works out what can be read and tapped from the canvas items that hit testing also uses.
 * ForEachInView hands on each graphic with a place on the screen, world canvases before screen
 * items, and both queries filter what it gives them. Texts need only be visible enough, while a
 * button must also win a real hit test at one of several places. ReachableButtons uses one set of
 * screen items throughout, so its many tests do not gather them again.
 */
#include "engine/ui/UiQuery.h"

#include "engine/render/Camera.h"
#include "engine/ui/CanvasItems.h"
#include "engine/ui/UiText.h"
#include "engine/ui/WorldCanvas.h"
#include "engine/ui/input/PointerHit.h"

namespace {

constexpr float LeastReadableAlpha = 0.05f;
/// Where a tap is tried, in this order, on a button that may be partly covered.
constexpr Vec2 TapPlaces[] = {{0.5, 0.5}, {0.5, 0.3}, {0.5, 0.7}, {0.2, 0.5}, {0.8, 0.5},
                              {0.1, 0.1}, {0.9, 0.1}, {0.1, 0.9}, {0.9, 0.9}};

/// Where a graphic of a world canvas shows; empty when it is out of view.
Rect ProjectedBounds(const Graphic& graphic, const Camera& camera) {
    // Starts inside out, so that the first corner replaces both ends.
    Rect bounds{{Math::Infinity, Math::Infinity}, {-Math::Infinity, -Math::Infinity}};
    for (const Vec3 corner : graphic.Box().WorldCorners()) {
        const Vec3 point = camera.WorldToScreenPoint(corner);
        // One corner behind the camera or past its far plane drops the whole graphic, as a point
        // behind the camera has no projection that could bound it.
        if (point.z <= 0 || point.z > camera.farClip) return {};
        bounds = {Vec2::Min(bounds.min, point.XY()), Vec2::Max(bounds.max, point.XY())};
    }
    return bounds.Intersection(CanvasItems::WholeScreen);
}

/// Calls `visit(item, bounds)` for each graphic that has a place on the screen.
void ForEachInView(const CanvasItems& screen, auto&& visit) {
    const auto visitAll = [&](std::span<const CanvasItem> items, auto&& boundsOf) {
        for (const CanvasItem& item : items) {
            if (const Rect bounds = item.graphic ? boundsOf(item) : Rect{}; !bounds.IsEmpty()) visit(item, bounds);
        }
    };
    // World canvases are passed over without a main camera, or when the screen's own items cover
    // it.
    if (const Ref<Camera> camera = Camera::Main(); camera && !screen.CoversScreen()) {
        for (const Ref<WorldCanvas>& canvas : WorldCanvas::Running()) {
            visitAll(CanvasItems::Below(canvas->Self()).All(),
                     [&](const CanvasItem& item) { return ProjectedBounds(*item.graphic, *camera); });
        }
    }
    visitAll(screen.Uncovered(), [](const CanvasItem& item) { return item.VisibleBounds(); });
}

}  // namespace

std::vector<std::string> UiQuery::VisibleTexts() {
    std::vector<std::string> texts;
    ForEachInView(CanvasItems::OnScreen(), [&](const CanvasItem& item, const Rect&) {
        const auto* label = dynamic_cast<const UiText*>(item.graphic);
        // A label faded to an alpha of 0.04 is left out, one at 0.1 is listed.
        if (label && !label->Text().empty() && item.ShownColor().a >= LeastReadableAlpha) {
            texts.push_back(RichText::Plain(label->Text()));
        }
    });
    return texts;
}

std::vector<UiQuery::ReachableButton> UiQuery::ReachableButtons() {
    const CanvasItems screen = CanvasItems::OnScreen();
    std::vector<ReachableButton> buttons;
    ForEachInView(screen, [&](const CanvasItem& item, const Rect& bounds) {
        if (!item.graphic->raycastTarget) return;
        // Built by hand as interactable, just to find which node would own a click on this
        // graphic. Whether a tap gets there is tested below.
        Node* button = PointerHit{&item.graphic->Self(), true}.Nearest<ClickHandler>();
        if (!button || !button->Get<ClickHandler>()->AcceptsClicks()) return;
        // Several graphics can lead to one button. Once it is listed the rest are skipped, but if
        // no place on one graphic worked, the next gets its own try.
        if (std::ranges::count(buttons, Ref(button), &ReachableButton::node)) return;
        const Vec2* place = std::ranges::find_if(TapPlaces, [&](Vec2 at) {
            // Nodes are compared, not graphics, so hitting an icon on top of the button counts as
            // well.
            return PointerHit::At(bounds.At(at), screen).Nearest<ClickHandler>() == button;
        });
        if (place != std::end(TapPlaces)) buttons.push_back({button->name, bounds.At(*place), button});
    });
    return buttons;
}
