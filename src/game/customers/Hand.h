#pragma once

#include "engine/scene/Component.h"

namespace Customers {

/// Marks a node as a figure's hand.
class Hand : public Component {
public:
    enum class HandSide { Left, Right };

    HandSide GetHandSide() const { return m_side; }

    HandSide m_side = HandSide::Left;
};

}  // namespace Customers
