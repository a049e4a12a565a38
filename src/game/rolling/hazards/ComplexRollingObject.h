#pragma once

#include "game/rolling/hazards/TrackProp.h"

class Roll;
class RollingObject;

/// An obstacle: a group of pieces that stick to the roll, and that lower the result once.
class ComplexRollingObject : public TrackProp {
public:
    enum class ObjectType { Pin, Cockroach };

    /// Lists the active pieces below it.
    virtual void OnRegister();
    void RegisterRollingObject(RollingObject& rollingObject);
    bool Intersects(const Bounds& box) const;
    /// Whether the point is within its length and below its top.
    virtual bool Contains(Vec3 point) const;
    /// Whether the box holds the obstacle's place across the box's whole width.
    bool Contains(const Bounds& box) const;
    /// Touches and hands over the pieces that the roll has reached. True when the roll should turn as it passes.
    bool Evaluate(Roll& roll);

    int BadEffect() const { return _badEffect; }
    float DepleteLenght() const { return _depleteLenght; }
    ObjectType ObjectTyp() const { return _objectType; }

    /// The penalty, in percent of a perfect result.
    int _badEffect = 20;
    /// The bad length that it adds to the roll.
    float _depleteLenght = 0.1f;
    /// In its own space.
    Bounds bounds = Bounds::FromCenter({0, 0.5, 0}, {4, 1, 1});
    ObjectType _objectType = ObjectType::Pin;
    /// Whether any piece has been rolled over.
    bool IsRolled = false;

protected:
    /// The answer to the first piece that is rolled over.
    virtual void OnRolling(Roll& roll);

private:
    bool TryRollOver(RollingObject& piece, Roll& roll);

    /// Those still on the track.
    std::vector<Ref<RollingObject>> rollingObjects;
};
