#pragma once

#include "engine/Core.h"
#include "engine/math/Bounds.h"

// Components that only label a place in a nigiri course, and have no behaviour.

/// The room that a slice of fish takes, in its node's space.
class NigiriFishBox : public Component {
public:
    Bounds bounds;
};

class NigiriPlace : public Component {};
