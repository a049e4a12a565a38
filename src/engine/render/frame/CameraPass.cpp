/*
 * Fills a Pass through a DrawList, from the scene's nodes for a camera or from a callback for an
 * overlay. For a scene, CameraPass sets the shadow distance and light, walks the trees from the
 * roots, and calls CullOccluded once the whole list is gathered. A camera with an orderedPass
 * skips all that and takes only what its callback adds.
 */
#include "engine/render/frame/CameraPass.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/frame/Occlusion.h"
#include "engine/scene/Scenes.h"

namespace {

template <class Add>
void Guarded(const Component& owner, const Add& add) {
    try {
        add();
    } catch (const std::exception& error) {
        Log::Error("Drawing {} failed: {}", owner.Self().Path(), error.what());
    }
}

void AddTree(const Node& node, std::uint32_t layers, DrawList& list) {
    // A mask of 5 lets layers 0 and 2 through. A node left out by its layer still has its children
    // visited, while an inactive child ends its whole branch.
    if (layers >> node.layer & 1) {
        for (const auto& component : node.Components()) {
            auto* renderer = component->Enabled() ? dynamic_cast<Renderer*>(component.get()) : nullptr;
            if (renderer) Guarded(*renderer, [&] { list.AddRenderer(*renderer); });
        }
    }
    for (const Node* child : node.Children()) {
        if (child->ActiveSelf()) AddTree(*child, layers, list);
    }
}

}  // namespace

Pass CameraPass(const Camera& camera, float aspect, Unready unready) {
    Pass pass(camera.ViewFor(aspect));
    pass.unready = unready;
    DrawList list(pass);
    if (camera.orderedPass) {
        pass.ordered = true;
        Guarded(camera, [&] { camera.orderedPass(list); });
        return pass;
    }
    pass.shadowDistance = camera.shadowDistance;
    if (const Ref<Light> light = Light::ForMask(camera.cullingMask)) pass.toLight = -light->Self().Forward();
    for (const Node* root : Scenes::Roots()) AddTree(*root, camera.cullingMask, list);
    CullOccluded(pass);
    return pass;
}

Pass OverlayPass(const std::function<void(DrawList&)>& overlay, Unready unready) {
    constexpr Vec2 HalfSize{Screen::Width / 2, Screen::Height / 2};
    // Centre and half size are both (540, 960), so the view spans 0..1080 by 0..1920.
    Pass pass(View{{HalfSize.x, HalfSize.y, 0}, {}, true, HalfSize, -1, 1});
    pass.unready = unready;
    pass.ordered = true;
    DrawList list(pass);
    // Not guarded, unlike a camera's callback: an exception reaches the caller.
    overlay(list);
    return pass;
}
