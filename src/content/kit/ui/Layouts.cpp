/*
 * Makes the containers that arrange other nodes: rows, columns, grids, and scrolling views of the
 * last two. A scrolling view is a masked hit area with a layout named "Content" inside it;
 * Scrolling then ties the two together. Entries belong in the content, not in the view.
 */
#include "content/kit/ui/Layouts.h"

#include "content/kit/ui/Pictures.h"
#include "engine/ui/RectMask.h"

namespace {

/// As wide as the view, hanging from its top.
constexpr Ui::Place ContentPlace{Anchor::TopLeft, Anchor::TopRight, {}, {}, Anchor::Top};

Node& MaskedView(AnyNode parent, std::string name, const Ui::Place& place) {
    // A hit area rather than a bare group, so that a drag that starts in a gap between entries is
    // still caught.
    Node& view = Ui::HitArea(parent, std::move(name), place);
    view.Add<RectMask>();
    return view;
}

ScrollView& Scrolling(Node& view, LayoutGroup& content, float margin) {
    // The content's height must follow its entries, since that is what gives the view something to
    // scroll. The margin keeps the first and last entry off the edges.
    content.fitHeight = true;
    content.align = Anchor::Top;
    content.padding = {0, margin};
    return view.Add<ScrollView>([&](ScrollView& scroll) { scroll.content = content.Box(); });
}

}  // namespace

RowLayout& Ui::Row(AnyNode parent, std::string name, const Place& place, float spacing) {
    auto& row = Group(parent, std::move(name), place).Add<RowLayout>();
    row.spacing = spacing;
    return row;
}

ColumnLayout& Ui::Column(AnyNode parent, std::string name, const Place& place, float spacing) {
    auto& column = Group(parent, std::move(name), place).Add<ColumnLayout>();
    column.spacing = spacing;
    return column;
}

GridLayout& Ui::Grid(AnyNode parent, std::string name, const Place& place, int columns, Vec2 cellSize, float spacing) {
    auto& grid = Group(parent, std::move(name), place).Add<GridLayout>();
    grid.columns = columns;
    grid.cellSize = cellSize;
    grid.spacing = {spacing, spacing};
    return grid;
}

ScrollView& Ui::ScrollList(AnyNode parent, std::string name, const Place& place, float spacing) {
    Node& view = MaskedView(parent, std::move(name), place);
    return Scrolling(view, Column(view, "Content", ContentPlace, spacing), spacing);
}

ScrollView& Ui::ScrollGrid(AnyNode parent, std::string name, const Place& place, int columns, Vec2 cellSize,
                           float spacing) {
    Node& view = MaskedView(parent, std::move(name), place);
    return Scrolling(view, Grid(view, "Content", ContentPlace, columns, cellSize, spacing), spacing);
}

Node& Ui::ModelStand(AnyNode parent, std::string name, const Place& place, float pixelsPerUnit, float pitch) {
    // The scale reaches everything below the node, so a model 2 units high at 100 pixels per unit
    // stands 200 high. Pitch is negated to tip the model's top towards the viewer.
    return Group(parent, std::move(name), place).SetLocalScale(pixelsPerUnit).SetLocalEuler({-pitch, 0, 0});
}
