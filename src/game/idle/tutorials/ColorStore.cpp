/*
 * Remembers colours per renderer or graphic, sorts them by kind or place, and paints them back in
 * full or in part. `OfKind`, `Within` and `Outside` return copies with the original colours, so a
 * part can be restored after the whole was dimmed.
 */
#include "game/idle/tutorials/ColorStore.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/UiText.h"

void ColorStore::AddMeshes(const Node& root) {
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        const Kind kind = dynamic_cast<SkinnedMeshRenderer*>(renderer) ? Kind::Skin : Kind::Mesh;
        const MaterialPtr material = renderer->SharedMaterial();
        // A material without this property has no colour to store, so its renderer is left out.
        if (material && material->Has("_Color")) entries.push_back({renderer, nullptr, material->MainColor(), kind});
    }
}

void ColorStore::AddGraphics(const Node& root) {
    for (Graphic* graphic : root.GetAllInChildren<Graphic>()) {
        entries.push_back(
            {nullptr, graphic, graphic->Tint(), dynamic_cast<UiText*>(graphic) ? Kind::Text : Kind::Image});
    }
}

void ColorStore::Add(const ColorStore& other) {
    entries.insert(entries.end(), other.entries.begin(), other.entries.end());
}

ColorStore ColorStore::OfKind(Kind kind) const {
    ColorStore part = *this;
    std::erase_if(part.entries, [kind](const Entry& entry) { return entry.kind != kind; });
    return part;
}

ColorStore ColorStore::Select(const std::vector<Ref<Node>>& roots, bool inside) const {
    ColorStore part;
    for (const Entry& entry : entries) {
        const Node* node = (entry.renderer ? AnyNode(entry.renderer) : AnyNode(entry.graphic)).Get();
        // An empty root holds nothing, so callers may pass an optional node unchecked. With no
        // roots at all, `Within` gives nothing and `Outside` everything that still exists.
        const auto holds = [node](const Ref<Node>& root) { return root && node->IsWithin(*root); };
        if (node && std::ranges::any_of(roots, holds) == inside) part.entries.push_back(entry);
    }
    return part;
}

void ColorStore::Approach(float factor, float share) const {
    for (const Entry& entry : entries) {
        const Color target = entry.color * factor;
        // The step starts from the current colour, so repeated calls add up. For a stored 0.8 and
        // a factor of 0.5 the target is 0.4: a share of 0.5 leads from 0.8 to 0.6, and again to
        // 0.5. A share of 1 lands exactly on the target.
        const auto moved = [&](Color now) { return share >= 1 ? target : Color::Lerp(now, target, share); };
        if (entry.graphic) entry.graphic->SetTint(moved(entry.graphic->Tint()));
        if (!entry.renderer) continue;
        const Color color = moved(entry.renderer->SharedMaterial()->MainColor());
        for (int i = 0; i < entry.renderer->MaterialCount(); ++i) entry.renderer->OwnMaterial(i).SetMainColor(color);
    }
}
