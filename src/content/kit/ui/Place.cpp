/*
 * Turns a Place into the anchors, pivot, size and offset of a node's RectTransform, for nodes that
 * exist and, through Group, for new children.
 */
#include "content/kit/ui/Place.h"

Node& Ui::Put(Node& node, const Place& place) {
    RectTransform& rect = RectTransform::Of(node);
    rect.SetAnchors(place.anchorMin, place.anchorMax).SetPivot(place.pivot);
    rect.SetSizeDelta(place.sizeDelta).SetAnchoredPosition(place.offset);
    return node;
}

Node& Ui::Group(AnyNode parent, std::string name, const Place& place) {
    return Put(Ref<Node>(parent.Get())->AddChild(std::move(name)), place);
}
