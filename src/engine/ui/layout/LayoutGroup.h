#pragma once

#include <span>
#include <vector>

#include "engine/ui/CanvasPart.h"

/// How the layout of its parent treats a node.
class LayoutElement : public CanvasPart {
public:
    bool ignoreLayout = false;
    /// On an axis where it is given, the node's length is its share, by this weight, of what the others leave.
    std::optional<float> flexibleWidth, flexibleHeight;
};

/// Places the active children of its node. It does so late in a step in which they or their sizes changed, so a child
/// can be tweened meanwhile.
class LayoutGroup : public CanvasPart {
public:
    /// Places them now: to read their positions at once, or after changing a setting. Also works in a template.
    void Rebuild() { Update(true); }

    Insets padding;
    Vec2 align = Anchor::Center;  ///< Where the children lie when there is room to spare.
    bool fitWidth = false;        ///< Makes the node as wide as its children need.
    bool fitHeight = false;

protected:
    struct Item {
        Ref<RectTransform> rect;
        Vec2 size;
        std::array<std::optional<float>, 2> flexible;

        bool operator==(const Item&) const = default;
    };

    /// The size that the items need, without padding.
    virtual Vec2 Measure(std::span<const Item> items) const = 0;
    virtual void Arrange(std::span<const Item> items, const Rect& area) const = 0;
    /// Gives an item a place in this node's space, whatever its anchors.
    static void Put(const Item& item, const Rect& place);

private:
    void OnStart() override { Update(false); }
    void OnLateUpdate() override { Update(false); }
    void Update(bool forced);
    std::vector<Item> Gather() const;

    std::vector<Item> arranged;
    Rect arrangedIn;
};
