#pragma once

#include "engine/Core.h"

class Camera;
class SouceSurving;

/// Drops the strips of `GameStash::Slices` onto the plate, which becomes the finished dish.
class FishSliceSurvingPhase : public Component {
public:
    void Prepare();
    void Launch();
    /// Freezes the strips where they lie.
    void DisableItems();
    /// The chosen plate's places for sauce dishes, or else its own.
    const std::vector<Ref<Node>>& SouceSurvingTranforms() const;

    Ref<Camera> eyeAnchor;
    Ref<Node> plate;
    /// What catches the strips; active only while they are served.
    Ref<Node> _collision;
    /// A child of `plate`, with a mesh renderer that shows when no plate was chosen.
    Ref<Node> _defaultPlate;
    std::vector<Ref<Node>> _defaultSoucePositions;
    /// Grows on the plate before the strips fall.
    Ref<Node> garnish;

private:
    Task Serve();
    void PlacePlate();
    void DropStrips();

    Ref<SouceSurving> _souceSurving;
};
