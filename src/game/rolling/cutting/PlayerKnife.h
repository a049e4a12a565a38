#pragma once

#include <deque>

#include "engine/Core.h"

class Animator;
class DropEffector;
class ParticleSystem;

/// The selected knife, cutting the lined-up rolls piece by piece while the finger is held. After each cut the knife,
/// the camera and the uncut pieces step forward, so that every cut piece stays behind with a small gap.
class PlayerKnife : public Component {
public:
    /// Raises the knife; with `isAuto` it will cut without input.
    Task PrepareSlice(float rollsOffset, bool isAuto);
    /// Four pieces for each roll, nearest first.
    void AddRolls(const std::vector<Ref<Node>>& pieces);
    /// Done just after the last cut.
    Task Wait();
    /// The slice animation has come down.
    void OnEndSlice();

    Node& CameraPivot() const { return *cameraPivot; }

    /// The model is made under this, which lies under the cutting point.
    Ref<Node> knifeRoot;
    /// The cutting point, and the holder of the uncut pieces.
    Ref<Node> knifeOrgin, placeOrgin;
    Ref<Node> cameraPivot;
    /// The animator's state for getting ready.
    std::string parepareClip;
    /// The seconds of a step; the model's slice clip sets it.
    float duration = 0.3f;
    /// The degrees by which a cut piece tips away from the rest, which opens the cut to the camera.
    float pieceLean = 0;
    Prefab<ParticleSystem> _sliceEffect;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { CloseTip(); }
    void SetKnifeDuration();
    void ShowTip();
    void CloseTip();
    void OnSlicied();
    void OnLastSushiCut();
    void End();
    void InitiateParticle();
    /// Kills the node's last step and starts another.
    void StepForward(Tween& step, Node& node, float distance);
    void StepKnifeAndCamera(float distance);
    float DistanceToNextRoll() const;

    Ref<Animator> animator;
    Ref<DropEffector> _dropEffector;
    /// Still to be cut, front first.
    std::deque<Ref<Node>> slicedRolls;
    float _rollsOffset = 0;
    /// The cuts made on the present roll.
    int _cutStep = 0;
    bool isInputEnable = false, _autoPlay = false;
    bool isSliceProcces = false, isEndSicle = false;
    bool isShowedTutorial = false;
    Tween knifeTweener, placeTweener, cameraTweener;
};
