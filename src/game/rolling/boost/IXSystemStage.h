#pragma once

class PlayerRoll;

/// One of the roll's speeds. A `direction` is the new stage's index less the old one's.
class IXSystemStage {
public:
    virtual ~IXSystemStage() = default;

    /// Units a second.
    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual void OnPrepare(PlayerRoll& playerRoll) = 0;
    virtual void OnEnter(int direction) = 0;
    virtual void OnExit(int direction) = 0;
    virtual void OnStay() = 0;
};
