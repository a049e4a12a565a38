#pragma once

#include "engine/Core.h"

/// Marks a node of the interface as centred; it has no behaviour.
class UICentering : public Component {};
