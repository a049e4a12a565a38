#pragma once

#include "engine/Core.h"

/// Fits the walls of an order cell to its neighbours: it closes the room on each side where the counter ends, and
/// hides the wall that an earlier level left in the same cell, which may be of another backdrop.
class OrderBay : public Component {
public:
    /// All that the piece shows.
    Ref<Node> stage;
    /// The walls towards -z and +z.
    Ref<Node> leftEnd, rightEnd;

private:
    void OnStart() override;
    void OnLateUpdate() override { FitEnds(); }
    void FitEnds();
};
