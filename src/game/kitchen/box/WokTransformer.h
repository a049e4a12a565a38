#pragma once

#include "game/kitchen/box/WokSwipticMove.h"

class WokIK;

/// Folds the box: a drag upwards raises its walls and then closes its flaps, one after another, and a drag downwards
/// undoes that. The box turns so that the flap being folded is always on the same side.
class WokTransformer : public Component {
public:
    /// Lets the contents settle; folding begins a second later.
    void LaunchTransformer();
    void CloseBorders();
    void CloseCompletely();
    void MakeWokByHold();
    void MakeWokByInercia();
    void MakeWokCapToStopAction(bool toClose);
    /// Moves the wall or flap in hand by half of `v`.
    void MakeWokByValue(float v);

    Node& CenterPoint() const { return *_centerPoint; }
    bool IsSurvingStage() const { return _isSurvingStage; }
    /// From 0, open, to 1.
    float CapProgress(int side) const { return _capsIKComplete.at(side); }

    /// Raised when the last flap is down.
    Event<> OnWokTransformed;
    /// Carries the sides and the food.
    Ref<Node> _centerPoint;
    /// The sides, in folding order.
    std::vector<Ref<WokIK>> _wokBordersIK;
    /// For each side, a node with the pivot's local rotation while that flap is folded.
    std::vector<Ref<Node>> _rotatePositions;
    bool _closeBordersOnStart = false;
    /// How far all that the pivot carries besides the sides sinks before the folding, to be clear of the flaps.
    float settleDepth = 0;
    /// The drive of an ordinary flick. A stronger flick closes the whole box, with the drive `_boostInercia`.
    float _fixedInercia = 3000;
    float _boostInercia = 6000;

private:
    void OnCreate() override;
    void OnUpdate() override;
    int SideCount() const { return int(_wokBordersIK.size()); }
    void Coast();
    void StepBorders(float v);
    void PoseBorder(int side);
    void StepCaps(float v);
    void OnCapFolded();
    void OnCapUnfolded();
    void StopInercia();

    WokSwipticMove _wokMove;
    /// The pivot's rotation at the start of the present flap.
    Quat _orignRotation;
    float _inerciaValue = 0;
    float _fixInercia = 2000;
    int _capId = 0;
    int _borderId = 0;
    std::vector<float> _capsIKComplete;
    std::vector<float> _bordersIKComplete;
    bool _isSurvingStage = false;
    bool _boostSwipe = false;
};
