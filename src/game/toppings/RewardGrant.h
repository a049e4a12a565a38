#pragma once

#include <string>

namespace Inventory {
class Item;
}

/// Gives the player an item that was won by an advert, saves it, and reports it under the analytics place `source`.
/// An item that is owned already changes nothing.
void GrantForAdvert(const Inventory::Item& item, const std::string& source);
