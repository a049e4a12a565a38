/*
 * Finds the foremost raycast target under a screen point. Screen items are tried first, and if
 * none is hit, a ray from the main camera tries the running world canvases. Both searches use
 * Foremost and differ in how they bring the point into a node's plane. A hit that is not
 * interactable still stops the search, but Nearest then finds no handler, so it shields what lies
 * behind it.
 */
#include "engine/ui/input/PointerHit.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasItems.h"
#include "engine/ui/WorldCanvas.h"

namespace {

/// `toLocal(node)` answers where the pointer is in the plane of a node, if anywhere.
PointerHit Foremost(const CanvasItems& items, Vec2 screenPoint, auto&& toLocal) {
    // Items run from back to front, so the search goes backwards and the first match is the
    // foremost.
    for (auto item = items.All().rbegin(); item != items.All().rend(); ++item) {
        const Graphic* graphic = item->graphic;
        if (!graphic || !graphic->raycastTarget || !item->scope.takesHits) continue;
        // The clip is tested in screen space, the rectangle in the graphic's own space. A padding
        // of 10 lets a rectangle from 0 to 40 take hits from -10 to 50.
        if (item->scope.clip && !item->scope.clip->Contains(screenPoint)) continue;
        const Rect rect = graphic->Box().LocalRect();
        const std::optional<Vec2> point = toLocal(graphic->Self());
        if (point && Rect{rect.min - graphic->hitPadding, rect.max + graphic->hitPadding}.Contains(*point)) {
            return {&graphic->Self(), item->scope.interactable};
        }
    }
    return {};
}

bool TakesHits(const Node& canvas) {
    const auto* raycaster = canvas.Get<Raycaster>();
    return raycaster && raycaster->Enabled();
}

std::optional<Vec2> RayToLocal(const Ray& ray, const Node& node) {
    const Affine& world = node.WorldMatrix();
    // The third axis is rebuilt at unit length, so a node scaled to 0 along z can still be
    // inverted. Right and up keep their scale, which turns the result into local units: at a scale
    // of 0.01, half a world unit to the right becomes 50.
    const Affine plane{world.right, world.up, Vec3::Cross(world.right, world.up).Normalized(), world.origin};
    const std::optional<float> distance = ray.HitPlane(node.Position(), plane.forward);
    return distance ? std::optional(plane.InversePoint(ray.At(*distance)).XY()) : std::nullopt;
}

PointerHit HitInWorld(Vec2 screenPoint) {
    // A single root canvas that is modal, or that has no enabled Raycaster, keeps the pointer from
    // all world canvases.
    const auto blocksWorld = [](const Ref<Canvas>& root) { return root->modal || !TakesHits(root->Self()); };
    const Ref<Camera> camera = Camera::Main();
    if (!camera || std::ranges::any_of(Canvas::Roots(), blocksWorld)) return {};

    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const auto toLocal = [&](const Node& node) { return RayToLocal(ray, node); };
    // Canvases are ranked by the position of the node that was hit, not by the point where the ray
    // meets it. On a tie the earlier canvas stays.
    const auto distance = [&](const PointerHit& hit) { return Vec3::Distance(hit.node->Position(), ray.origin); };
    PointerHit nearest;
    for (const Ref<WorldCanvas>& canvas : WorldCanvas::Running()) {
        if (!TakesHits(canvas->Self())) continue;
        const PointerHit hit = Foremost(CanvasItems::Below(canvas->Self()), screenPoint, toLocal);
        if (hit.node && (!nearest.node || distance(hit) < distance(nearest))) nearest = hit;
    }
    return nearest;
}

}  // namespace

PointerHit PointerHit::At(Vec2 screenPoint) {
    return At(screenPoint, CanvasItems::OnScreen());
}

PointerHit PointerHit::At(Vec2 screenPoint, const CanvasItems& screen) {
    const auto toLocal = [&](const Node& node) { return Canvas::ScreenToLocal(node, screenPoint); };
    const PointerHit hit = Foremost(screen, screenPoint, toLocal);
    return hit.node ? hit : HitInWorld(screenPoint);
}
