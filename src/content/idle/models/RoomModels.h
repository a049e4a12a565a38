#pragma once

#include "engine/model/Shape.h"

/// What the restaurant's items look like. A `state` runs from 0, shabby, through tidy and handsome to 3, splendid.
/// Floors and walls are modelled in the room's space; the rest stand on their own origin.
namespace RoomModels {

constexpr int StateCount = 4;

Shape HallFloor(int state);
Shape HallWalls(int state);
/// With its two seats.
Shape Table(int state, Color accent);
Shape Bar(int state);
Shape HallTree(int state);

Shape KitchenFloor(int state);
Shape KitchenWalls(int state);
Shape FishFridge(int state);
Shape Stove(int state);
Shape Rack(int state);
Shape Fridge(int state);
Shape KitchenTable(int state);
/// Dust sheets and barriers over the locked kitchen, in the room's space.
Shape KitchenCovers();

Shape TerraceTable(int state);
Shape GardenTree(int state);
Shape StreetLamp(int state);
/// The stretch right of the gate, from x = 0.
Shape Fence(int state);

/// Lawns, paving and roads, in the room's space.
Shape Grounds();
Shape KoiPond();

}  // namespace RoomModels
