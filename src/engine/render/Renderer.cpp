/*
 * Manages a renderer's material slots, sharing materials until one is asked for as its own.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Node.h"

MaterialPtr Renderer::SharedMaterial() const {
    return materials.empty() ? nullptr : materials.front();
}

void Renderer::SetMaterial(MaterialPtr material, int index) {
    // Slots that are skipped become null: index 2 on an empty list makes three.
    if (index >= MaterialCount()) materials.resize(index + 1);
    materials.at(index) = std::move(material);
}

Material& Renderer::OwnMaterial(int index) {
    if (index >= MaterialCount() || !materials.at(index)) SetMaterial(Material::Lit(), index);
    // Taken after SetMaterial, whose resize may move the list.
    MaterialPtr& material = materials[index];
    if (material.use_count() > 1) material = material->Clone();
    return *material;
}

Bounds Renderer::WorldBounds() const {
    return LocalBounds().Transformed(Self().WorldMatrix());
}
