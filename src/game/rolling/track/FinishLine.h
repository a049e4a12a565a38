#pragma once

#include "engine/scene/Component.h"

/// Marks, by its place along the counter, where a mini-game's course ends.
class FinishLine : public Component {};
