#pragma once

class Hand;
class RoomItem;

/// Drags the item's button into view if need be, opens it and buys. False when the item did not go up a level.
bool BuyUpgrade(Hand& hand, RoomItem& item);
