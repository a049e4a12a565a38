#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

/// What a player could read and press at this moment. None of it needs a display.
namespace UiQuery {

struct ReachableButton {
    std::string name;  ///< Of its node.
    Vec2 position;     ///< Where a tap reaches it, in screen space (y up).
    Ref<Node> node;
};

/// Without their tags, back to front; those of world canvases come first.
std::vector<std::string> VisibleTexts();
/// Every node whose `ClickHandler` a tap would reach, back to front.
std::vector<ReachableButton> ReachableButtons();

}  // namespace UiQuery
