#pragma once

#include "engine/Core.h"

class ExtrudedTube;
class ExtruderShapeData;

/// The nozzle of the rice machine: each press makes one tube.
class Extruder : public Component {
public:
    using ExtrudeTube = Event<ExtrudedTube&>;

    /// Presses or releases. A new tube goes under `root`, so that it stays where it is laid.
    void Extrude(Node* root, bool active);

    std::shared_ptr<ExtruderShapeData> shapeData;
    bool isActive = false;
    Ref<ExtrudedTube> currentTube;
    /// The oldest comes first.
    std::vector<Ref<ExtrudedTube>> allTubes;
    ExtrudeTube OnEndExtrude, OnBeginExtrude;
    /// Whether links fall, and whether they may sink and twist against each other.
    bool isPhysic = true, isFlexible = true;

private:
    void BeginTube(Node* root);
};
