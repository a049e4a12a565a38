#pragma once

#include "game/kitchen/food/FoodStand.h"
#include "game/kitchen/grating/RubbingFood.h"

struct PointerEvent;

/// Slides its food up and down with the drag, and grates it on the way down. The pointer's up axis is its parent's z.
class Grater : public FoodStand {
public:
    /// Degrees of the food's rattle, which is constant at a frequency of 10 and rarer below.
    static inline float& vibrationAmplitude = RunStatic<float>(5.f);
    static inline int& vibrationFrequency = RunStatic<int>(10);
    /// Degrees that the grater gives for each unit of the stroke.
    static inline float& tilt = RunStatic<float>(1.f);
    /// The food's top speeds, in units a second.
    static inline float& UpSpeed = RunStatic<float>(15.f);
    static inline float& DownSpeed = RunStatic<float>(5.5f);
    static inline float& moveSmooth = RunStatic<float>(55.f);
    /// The length of a stroke.
    static inline float& movingDistance = RunStatic<float>(4.3f);
    static inline float& cutSpeed = RunStatic<float>(15.f);

    void SetFood(Node& newFood) override;
    Node* ReturnFood() override;
    void MovePoint(const PointerEvent& pointerEventData);
    /// One grating step.
    void Rubb();
    void ShowTutorial();
    void HideTutorial();

    Rubbing::Food::PieceType typeOfPieces = Rubbing::Food::PieceType::Part;
    /// The part that tilts.
    Ref<Node> graterPivot;
    float distanceToGenerateMultiplier = 1;
    /// What one grating step adds to the bar.
    float oneRubbingAmount = 1.f / 90;
    float _delayBetweenTutorials = 4;

private:
    void OnCreate() override { startGraterPivotLocalRot = graterPivot->LocalRotation(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    float Magnification() const override { return 1.5f; }
    void OnFoodPlaced() override;
    Rubbing::Food& Food() const;
    void SetPointer(float z);
    bool IsStrokingDown() const;
    void Grate();
    void FollowPointer();
    void Rattle();
    void Lean();
    void Straighten();

    /// The point that the food follows.
    Vec3 movingPoint;
    Quat startGraterPivotLocalRot;
    Tween straightening;
    /// From the food to the pivot, when it was placed.
    float startDistance = 0;
    /// How far the food went in the last step.
    float deltaPos = 0;
    float distanceCounter = 0;
    double _lastTimeTutorial = 0;
    bool _isTutorialActivated = false;
};
