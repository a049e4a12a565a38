#pragma once

#include "engine/scene/Component.h"

/// Marks a point of interest on a track.
class AimPoint : public Component {};
