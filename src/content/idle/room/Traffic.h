#pragma once

#include <initializer_list>

#include "engine/math/Vec2.h"

class Node;
class RoomCars;
class ScenePath;

/// A path on the ground through points given as (x, z).
ScenePath& AddGroundPath(Node& parent, std::initializer_list<Vec2> points);
/// Cars of all kinds; the caller adds their roads.
RoomCars& AddTraffic(Node& node);

void RegisterCars();
