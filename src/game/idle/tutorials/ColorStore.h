#pragma once

#include "engine/Core.h"

class Graphic;
class Renderer;

/// The colours that some models and interface graphics had, so that they can be dimmed and given back.
/// What is destroyed meanwhile is passed over.
class ColorStore {
public:
    enum class Kind { Mesh, Skin, Image, Text };

    /// The meshes at and below a node, as far as they are switched on.
    void AddMeshes(const Node& root);
    void AddGraphics(const Node& root);
    void Add(const ColorStore& other);
    ColorStore OfKind(Kind kind) const;
    /// The part of the store that lies at or below one of the nodes, or the rest.
    ColorStore Within(const std::vector<Ref<Node>>& roots) const { return Select(roots, true); }
    ColorStore Outside(const std::vector<Ref<Node>>& roots) const { return Select(roots, false); }

    /// Takes every colour `share` of the way from what it is now to its stored one times `factor`, alpha included.
    void Approach(float factor, float share = 1) const;

private:
    struct Entry {
        Ref<Renderer> renderer;
        Ref<Graphic> graphic;
        Color color;
        Kind kind;
    };

    ColorStore Select(const std::vector<Ref<Node>>& roots, bool inside) const;

    std::vector<Entry> entries;
};
