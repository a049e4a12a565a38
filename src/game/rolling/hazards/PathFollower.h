#pragma once

#include "engine/Core.h"
#include "engine/animation/ScenePath.h"

/// Runs its node along a path, and may tow a trailer. Switching it off destroys both.
class PathFollower : public Component {
public:
    Event<> OnPathCompleted;
    Ref<ScenePath> path;
    EndOfPathInstruction endOfPathInstruction = EndOfPathInstruction::Loop;
    /// Units a second; negative runs backwards.
    float speed = 5;
    float distanceTravelled = 0;
    /// The trailer, if any. It leaves its parent at the first update.
    Ref<Node> _pricep;
    /// What the trailer is hitched to.
    Ref<Node> _targetFollow;
    /// The trailer's distance from its hitch, measured at the start.
    float anchor = 0;
    bool DestroyOnCompletePath = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { DestroyWithTrailer(); }
    void OnPathChanged();
    void TowTrailer();
    void DestroyWithTrailer();
};
