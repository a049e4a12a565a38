#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/render/Renderer.h"

/// Draws a ribbon along the way its node has come, with an unlit material whose u runs from the head to the tail.
class TrailRenderer : public Renderer {
public:
    /// Forgets the way so far; call it after a jump.
    void Clear() { points.clear(); }
    /// Steps by hand.
    void Simulate(float seconds);
    int PointCount() const { return int(points.size()); }

    float time = 0.3f;  ///< Seconds that a point lasts.
    float width = 1;    ///< In world units.
    float minVertexDistance = 0.1f;
    bool emitting = true;
    bool realTime = false;
    Curve widthOverLength{{0, 1}, {1, 0}};
    Gradient colorOverLength;
    /// The node's direction across the ribbon, as along a blade. Without one the ribbon faces the camera.
    std::optional<Vec3> across;

    void Submit(DrawList& list) override;

private:
    struct Point {
        DVec3 position;
        Vec3 across;
        float age = 0;
    };

    void OnDisable() override;
    void OnLateUpdate() override;
    Point Head() const;

    std::vector<Point> points;  ///< The oldest first.
};
