#pragma once

#include "engine/math/Curve.h"
#include "game/core/utilities/ShapeData.h"

/// The cross-section of a sauce trail, and how its width runs over its two ends (each from 0 to 1 along the trail).
class SauceShapeData : public ShapeData {
public:
    Curve beginCapCurve;
    Curve endCapCurve;
};
