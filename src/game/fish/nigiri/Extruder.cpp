/*
 * Turns presses and releases into tubes, and tells its listeners when one begins or ends. It keeps
 * hold of the current tube after the release, because that tube may still be growing.
 */
#include "game/fish/nigiri/Extruder.h"

#include "game/core/screens/UIScreens.h"
#include "game/fish/nigiri/ExtrudedTube.h"
#include "game/fish/nigiri/ScreenNigiriTutorials.h"

void Extruder::Extrude(Node* root, bool active) {
    if (active == isActive) return;
    // A press that comes while the last tube is still growing begins no new one; it is handled
    // like a release of that tube.
    if (!active || (currentTube && currentTube->IsExtrude())) {
        currentTube->Extrude(false);
        OnEndExtrude.Raise(*currentTube);
    } else {
        BeginTube(root);
    }
    isActive = active;
}

void Extruder::BeginTube(Node* root) {
    const auto tutorials = UIScreens::Instance().GetElement<ScreenNigiriTutorials>();
    if (!tutorials->IsHoldTutorialSkipped()) tutorials->HideHoldToPlayTutorial();

    Node& node = Node::Create(fmt::format("Tube {}", allTubes.size()));
    node.layer = Self().layer;
    node.SetPrecisePosition(Self().WorldMatrix().origin).SetParent(root);
    currentTube = node.Add<ExtrudedTube>();
    currentTube->Prepare(*this, shapeData);
    currentTube->Extrude(true);
    allTubes.push_back(currentTube);
    OnBeginExtrude.Raise(*currentTube);
}
