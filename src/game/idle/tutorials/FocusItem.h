#pragma once

#include "engine/Core.h"

/// Moves a piece of the interface onto a focus panel, and back.
class FocusItem {
public:
    FocusItem(Node& item, Node& parent) : _item(item), _parent(parent) {}

    Ref<Node> Item() const { return _item; }
    Ref<Node> Parent() const { return _parent; }
    void SetAsFocused(Node& focusPanel) const { _item->SetParent(focusPanel); }
    void Reset() const { _item->SetParent(_parent); }

private:
    Ref<Node> _item, _parent;
};
