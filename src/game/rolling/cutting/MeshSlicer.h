#pragma once

#include "engine/scene/Component.h"

/// Marks a node as something that cuts.
class MeshSlicer : public Component {};
