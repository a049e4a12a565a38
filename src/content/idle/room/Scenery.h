#pragma once

#include <initializer_list>

#include "engine/math/Vec2.h"

class Node;

/// Houses, trees and shrubs at places given as (x, z). Their looks go round in turn, and those alike share a mesh.
namespace Scenery {

void AddHouses(Node& parent, std::initializer_list<Vec2> places);
void AddTrees(Node& parent, std::initializer_list<Vec2> places);
void AddShrubs(Node& parent, std::initializer_list<Vec2> places);

}  // namespace Scenery
