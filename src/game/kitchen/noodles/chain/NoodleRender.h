#pragma once

class MeshRenderer;
class NoodlePhysic;

/// Draws the noodle on its node as a smooth tube, which is rebuilt for as long as the links move.
class NoodleRender : public Component {
public:
    /// A line through the links with its corners rounded off, and a frame at each point that does not twist.
    struct SoftCurve {
        /// Each pass turns n points into 2n - 1. It needs two at least.
        SoftCurve(std::vector<Vec3> points, int passes);

        std::vector<Vec3> localPoints;
        /// The last one points backwards.
        std::vector<Vec3> localTangents;
        std::vector<Vec3> localNormals;
        float length = 0;
    };

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<NoodlePhysic> noodlePhysic;
    Ref<MeshRenderer> meshRenderer;
    /// The links that the present mesh was built from.
    std::vector<Vec3> drawnPoints;
};
