#pragma once

#include "content/kit/ui/Place.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LineLayout.h"

namespace Ui {

RowLayout& Row(AnyNode parent, std::string name, const Place& place, float spacing = 24);
ColumnLayout& Column(AnyNode parent, std::string name, const Place& place, float spacing = 24);
GridLayout& Grid(AnyNode parent, std::string name, const Place& place, int columns, Vec2 cellSize, float spacing = 24);

/// A masked list that scrolls up and down. Add the entries to its `content`, a column that grows with them.
ScrollView& ScrollList(AnyNode parent, std::string name, const Place& place, float spacing = 24);
/// The same with a grid as its `content`.
ScrollView& ScrollGrid(AnyNode parent, std::string name, const Place& place, int columns, Vec2 cellSize,
                       float spacing = 24);

/// A node on which a model stands between the layers of a screen, `pixelsPerUnit` large and seen from `pitch` degrees
/// above.
Node& ModelStand(AnyNode parent, std::string name, const Place& place, float pixelsPerUnit, float pitch = 20);

}  // namespace Ui
