#include "game/idle/tutorials/ColorStore.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Graphic.h"

void ColorStore::AddMeshes(const Node& root) {
    for (Renderer* renderer : root.GetAllInChildren<Renderer>()) {
        const bool isMesh = dynamic_cast<MeshRenderer*>(renderer) || dynamic_cast<SkinnedMeshRenderer*>(renderer);
        const MaterialPtr material = renderer->SharedMaterial();
        if (isMesh && material && material->Has("_Color")) entries.push_back({renderer, nullptr, material->MainColor()});
    }
}

void ColorStore::AddGraphics(const Node& root) {
    for (Graphic* graphic : root.GetAllInChildren<Graphic>()) entries.push_back({nullptr, graphic, graphic->Tint()});
}

ColorStore ColorStore::Select(const std::vector<Ref<Node>>& roots, bool inside) const {
    ColorStore part;
    for (const Entry& entry : entries) {
        const Node* node = (entry.renderer ? AnyNode(entry.renderer) : AnyNode(entry.graphic)).Get();
        const auto holds = [node](const Ref<Node>& root) { return root && node->IsWithin(*root); };
        if (node && std::ranges::any_of(roots, holds) == inside) part.entries.push_back(entry);
    }
    return part;
}

void ColorStore::Approach(float factor, float share) const {
    for (const Entry& entry : entries) {
        const Color target = entry.color * factor;
        const auto moved = [&](Color now) { return share >= 1 ? target : Color::Lerp(now, target, share); };
        if (entry.graphic) entry.graphic->SetTint(moved(entry.graphic->Tint()));
        if (!entry.renderer) continue;
        const Color color = moved(entry.renderer->SharedMaterial()->MainColor());
        for (int i = 0; i < entry.renderer->MaterialCount(); ++i) entry.renderer->OwnMaterial(i).SetMainColor(color);
    }
}
