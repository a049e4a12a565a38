#pragma once

#include "engine/render/Renderer.h"
#include "game/core/world/Environment.h"

/// Shows the wall that closes the room on one side of an order cell, unless the counter goes on there.
class RoomEnd : public Component {
public:
    /// 1 for the side towards +z, -1 for the other.
    int side = 1;

private:
    void OnStart() override { OnLateUpdate(); }
    void OnLateUpdate() override {
        const auto& piece = *Ref(Self().GetInParents<EnvironmentObject>());
        const Cell neighbour = {Environment::TableLane, 0, piece.AnchorPosition().z + side};
        Self().Require<Renderer>().SetEnabled(!Environment::Instance().HasPart(neighbour));
    }
};
