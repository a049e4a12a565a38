#pragma once

#include "engine/Core.h"

/// The key that turns in a chest's lock.
class LootBoxKey : public Component {
public:
    Node& Body() const { return *_body; }

    Ref<Node> _body;
};
