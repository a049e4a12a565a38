#pragma once

#include "engine/Core.h"

class RoomItem;

namespace Idle {

/// The part of the room that is shut until the kitchen is owned.
class IdleKitchen : public Component {
public:
    void DeactivateItems();
    void ActivateItems();

    std::vector<Ref<RoomItem>> _items;
    /// The cooks and their paths.
    Ref<Node> ways;

private:
    void OnCreate() override;
};

}  // namespace Idle
