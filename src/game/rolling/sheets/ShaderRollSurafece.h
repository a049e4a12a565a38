#pragma once

#include "game/rolling/sheets/NewRollingSurface.h"

/// A strip that also tells where the roll that it makes stands, and leaves "_RollingActive" to its material.
class ShaderRollSurafece : public NewRollingSurface {
public:
    void EvaluateRollup(float share) override {
        Measure(share);
        Winding().WriteTo(Drawn().properties);
        const Bounds& kept = CalculatedBounds();
        const Vec3 axis{0, Radius() + RollUp::LayerThickness, Math::Lerp(kept.min.z, kept.max.z, normalize)};
        rollLocalMatrix = Affine::TRS(axis, Quat::AngleAxis(Angle(), Vec3::Right));
        rollWorldMatrix = Self().WorldMatrix() * rollLocalMatrix;
    }

    Affine rollLocalMatrix, rollWorldMatrix;
};
