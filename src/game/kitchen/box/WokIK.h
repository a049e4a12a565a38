#pragma once

/// One side of the box: its wall, the flap on top of that, and any pieces that move with the wall.
/// Each `Evualate` poses some of them, from 0, open, to 1.
class WokIK : public Component {
public:
    /// A bone, and nodes whose local rotations are its poses. A bone that lacks a pose stays as it is.
    struct WokContainer {
        void Prepare();
        void Evualate(float t);
        void EvualateToAdditionalTarget(float t);

        Ref<Node> bone;
        Ref<Node> boneTarget;
        /// The pose that a flap takes while its wall rises.
        Ref<Node> boneFirstTarget;
        Quat orignRotation;
        Quat dynamicOriginRotation;
    };

    void EvualateBorder(float value);
    void EvualateCap(float value);
    void EvualateAdditionalTargets(float value);
    void EvualateBorderSidesTargets(float value);
    void Evualate(float value);
    /// Takes the present pose as the open one.
    void Prepare();

    /// The wall, the flap, then the side pieces.
    std::vector<WokContainer> bones;
    /// The value last evaluated.
    float normalize = 0;

private:
    void OnStart() override { Prepare(); }
    void EvaluateRange(size_t first, size_t end, float value);
};
