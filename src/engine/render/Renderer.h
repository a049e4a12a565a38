#pragma once

#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

class DrawList;

/// Base of every component that draws. It is drawn while it is enabled and its node is active, by the cameras whose
/// mask holds the node's layer.
class Renderer : public Component {
public:
    /// The first material, shared with whoever else uses it; null when there is none.
    MaterialPtr SharedMaterial() const;
    /// One for each submesh.
    const std::vector<MaterialPtr>& SharedMaterials() const { return materials; }
    void SetMaterial(MaterialPtr material, int index = 0);
    void SetMaterials(std::vector<MaterialPtr> list) { materials = std::move(list); }

    /// A material that only this renderer uses, copied first if it was shared. Do not keep the reference.
    Material& OwnMaterial(int index = 0);
    int MaterialCount() const { return static_cast<int>(materials.size()); }

    /// The box around what is drawn, in the node's space. Culling does not use it.
    virtual Bounds LocalBounds() const { return {}; }
    /// The same, aligned with the world's axes.
    Bounds WorldBounds() const;

    /// Adds this frame's geometry. Called for each camera that may see it, and never when drawing is off.
    virtual void Submit(DrawList& list) = 0;

    PropertyBlock properties;  ///< Laid over all of its materials. Renderers that use it are not instanced.
    bool castShadows = true;
    bool receiveShadows = true;
    int sortingOrder = 0;  ///< Among blended surfaces a higher order is drawn later, whatever the distance.

private:
    std::vector<MaterialPtr> materials;
};
