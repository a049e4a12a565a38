#pragma once

/// How the player's gesture drives the folding of the box.
class IWokMoveable {
public:
    virtual ~IWokMoveable() = default;

    /// How far the held pointer leads upwards, in pixels.
    virtual float SwipeDistance() const = 0;
    virtual bool IsInMoveProcess() const = 0;
    /// The strength of the last flick; upwards is positive.
    virtual float InerciaValue() const = 0;
    virtual void SetInerciaValue(float value) = 0;
    /// Reads the input of one step.
    virtual void Move() = 0;
};
