#pragma once

namespace Inventory {
class Item;
}

/// Derives an item's pictures from its model, and its present unless it names one. That present is a template that
/// holds the model turned as its `view` says, centred, and one unit along its longest side. Nothing is built or drawn
/// until it is first shown. An item without a model gets nothing.
void DeriveItemArt(Inventory::Item& item);
