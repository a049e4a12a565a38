#pragma once

#include "engine/Core.h"
#include "game/core/world/Cell.h"

class Environment;

/// At the root of every table and wall piece.
class EnvironmentObject : public Component {
public:
    Cell AnchorPosition() const { return anchorPosition; }
    void SetAnchorPosition(Cell cell) { anchorPosition = cell; }
    /// Null when the piece stands outside the grid.
    Environment* ParentEnvironment() const;
    /// Moves the piece to its cell.
    void UpdatePosition();

private:
    Cell anchorPosition;
};

/// On a piece's mesh.
class EnvironmentObjectPart : public Component {
public:
    Bounds OriginalBounds() const;
};
