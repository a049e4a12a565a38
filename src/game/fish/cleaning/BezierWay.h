#pragma once

#include "engine/Core.h"

/// Carries tumbling things along quadratic curves.
class BezierWay : public Component {
public:
    struct BezierProcess {
        Ref<Node> transform;
        Vec3 point1, point2, point3;
        /// Units a second.
        float speed = 0;
        float lenght = 0;
        float distance = 0;
        float t = 0;
        /// Degrees a second about each axis.
        Vec3 angle;
    };

    /// The points are in the world.
    void FollowWay(Node& transform, Vec3 point1, Vec3 point2, Vec3 point3, float speed);
    /// A rough length, in the xy plane and without the last twentieth of the curve.
    static float GetLenght(Vec3 point1, Vec3 point2, Vec3 point3);

private:
    void OnUpdate() override;

    std::vector<BezierProcess> bezierProcesses;
};
