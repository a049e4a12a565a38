#pragma once

#include "engine/Core.h"

/// Something on a track that remembers where it started, and can be moved on from there.
class TrackProp : public Component {
public:
    /// Stands `newPosition` from its start, unless it is further down the track already.
    void UpdatePositionTo(Vec3 newPosition) {
        if (Self().Position().z <= _startPosition.z + newPosition.z) Self().SetPosition(_startPosition + newPosition);
    }

protected:
    void OnStart() override { _startPosition = Self().Position(); }

private:
    Vec3 _startPosition;
};
