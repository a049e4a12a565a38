#pragma once

#include "engine/Core.h"

namespace InventoryScreen {

class Item;

/// One row of the shop.
class InventoryShell : public Component {
public:
    static constexpr int CellCount = 3;

    const std::vector<Ref<Item>>& Items() const { return items; }

    std::vector<Ref<Item>> items;
};

/// The block that closes a tab's list.
class CommingSoon : public Component {
public:
    const std::vector<Ref<Node>>& Items() const { return items; }

    std::vector<Ref<Node>> items;
};

}  // namespace InventoryScreen
