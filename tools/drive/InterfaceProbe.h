#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

class Node;

/// What a player can see and touch of the interface.
namespace InterfaceProbe {

struct ReachableButton {
    std::string name;
    Vec2 position;
};

/// The visible texts, without markup.
std::vector<std::string> Texts();
/// The buttons that a tap would reach, in hierarchy order, each with a place where it would.
std::vector<ReachableButton> Buttons();
/// A place where a tap would reach this node or something below it.
std::optional<Vec2> PlaceToTap(const Node& node);

}  // namespace InterfaceProbe
