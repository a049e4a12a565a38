/*
 * Gathers a node's active children as items, has the subclass measure and arrange them, and
 * remembers the outcome so that an unchanged group can stop early.
 */
#include "engine/ui/layout/LayoutGroup.h"

std::vector<LayoutGroup::Item> LayoutGroup::Gather() const {
    std::vector<Item> items;
    for (const Node* child : Self().Children()) {
        auto* rect = child->ActiveSelf() && !child->IsDoomed() ? child->Get<RectTransform>() : nullptr;
        if (!rect) continue;
        const auto* element = child->Get<LayoutElement>();
        if (element && element->ignoreLayout) continue;
        items.push_back({rect, rect->Size(), {}});
        if (element) items.back().flexible = {element->flexibleWidth, element->flexibleHeight};
    }
    return items;
}

void LayoutGroup::Update(bool forced) {
    const auto updateInner = [&] {
        for (const Node* child : Self().Children()) {
            auto* inner = child->ActiveSelf() ? child->Get<LayoutGroup>() : nullptr;
            if (inner && inner->Enabled()) inner->Update(forced);
        }
    };
    // Inner layouts go first because they may fit their size, and again last because this one may change it.
    updateInner();
    const std::vector<Item> items = Gather();
    // Items hold sizes but no positions, so a child that was merely moved does not set off a new
    // layout.
    if (!forced && items == arranged && Box().LocalRect() == arrangedIn) return;

    const Vec2 needed = Measure(items) + padding.Total();
    Box().SetSize({fitWidth ? needed.x : Box().Size().x, fitHeight ? needed.y : Box().Size().y});
    // Read after SetSize, so that the children are arranged in the fitted rectangle.
    arrangedIn = Box().LocalRect();
    Arrange(items, {arrangedIn.min + padding.Low(), arrangedIn.max - padding.High()});
    // Gathered again because Put may have resized the children; the earlier items would look
    // changed in the next step.
    arranged = Gather();
    updateInner();
}

void LayoutGroup::Put(const Item& item, const Rect& place) {
    item.rect->SetSize(place.Size());
    Node& node = item.rect->Self();
    // A node's position is where its pivot lies: a place from 0 to 100 with a pivot of 0.5 puts it
    // at 50. Its depth is kept.
    node.SetLocalPosition({place.At(item.rect->Pivot()), node.LocalPosition().z});
}
