#pragma once

#include "engine/scene/Node.h"

// Components that only label their node, and have no behaviour.

class CheckSystem : public Component {};

/// Names a pair of billboards.
class BilboardHelper : public Component {
public:
    Ref<Node> b1;
    Ref<Node> b2;
};
