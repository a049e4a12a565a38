#pragma once

// All that a file of models needs. See docs/modelling.md.

#include "content/kit/Materials.h"
#include "content/kit/Palette.h"
#include "engine/model/Clay.h"
#include "engine/model/Primitives.h"
#include "engine/model/SharedMesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

/// Has the node draw a mesh.
MeshRenderer& SetModel(Node& node, MeshPtr mesh, MaterialPtr material = Materials::Painted());

/// Has the node draw what a builder makes; see `SharedMesh` for what a builder may be.
template <std::invocable Builder>
MeshRenderer& SetModel(Node& node, Builder builder, MaterialPtr material = Materials::Painted()) {
    return SetModel(node, SharedMesh(builder), std::move(material));
}

/// A new child that draws a mesh, or what a builder makes.
template <class Model>
Node& AddModel(Node& parent, std::string name, Model model, Vec3 position = {},
               MaterialPtr material = Materials::Painted()) {
    return SetModel(parent.AddChild(std::move(name), position), std::move(model), std::move(material)).Self();
}
