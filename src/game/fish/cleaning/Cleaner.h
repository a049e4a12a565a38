#pragma once

#include "engine/Core.h"

class BezierWay;
class MeshRenderer;
class ParticleSystem;
class PhaseProgressBar;
struct PointerEvent;

namespace FishCleaning {

class Fish;

/// The scraper: the player's drag moves a knife before the hanging fish, and downward strokes take its scales off,
/// first on one side and then on the other.
class Cleaner : public Component {
public:
    enum class UpdateType { Move, CutMove };

    /// The model's first child has the renderer whose bounds hit the scales. Its second tilts, and has a child.
    void SetKnife(const Node& knifePrefab);
    void SetFish(const Node& fishPrefab);
    /// Calls back when both sides are clean.
    void Launch(Action onComplete);
    void SetupProgressBar(PhaseProgressBar& bar);

    /// The scales of the side that is shown which are neither bent nor gone.
    const std::vector<Ref<MeshRenderer>>& AttachedScales() const { return squamaMeshRenderers; }
    /// Where the knife is heading.
    Vec3 KnifePosition() const { return knifePosition; }

    /// Units a second for each pixel of a step's drag: free, and while scraping.
    static inline float& speed = RunStatic<float>(1.5f);
    static inline float& cutSpeed = RunStatic<float>(1.f);
    /// The blade's shudder in degrees, and how often it comes: from 0, seldom, to 10, in every step.
    static inline float& vibrationAmplitude = RunStatic<float>(1.5f);
    static inline int& vibrationFrequency = RunStatic<int>(10);
    /// Shifts the blade's model along x.
    static inline float& knifeOffset = RunStatic<float>(0.f);

    /// Rates per second.
    float smoothXMoving = 0, smoothRotation = 0;
    /// Degrees of tilt for each unit from the centre: x for the height, y for the way along z.
    Vec2 rotationAmount;
    /// Half the size of the knife's box; x is free.
    Vec3 bounds;
    Ref<Node> centerPointTransform;
    Ref<BezierWay> bezierWay;
    float squamaFlyingSpeed = 0;
    Prefab<ParticleSystem> cutFX;
    /// A side is done when no more than this many scales are left on it.
    int squamaCountToExit = 0;
    Ref<Fish> CurrentFish;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A scale that the blade is lifting.
    struct Squama {
        Ref<MeshRenderer> meshRenderer;
        Vec3 startRot;
        /// How far the blade was above it.
        float startDistance = 0;
        /// Its own height, and that of its bounds.
        float startBladePositionY = 0;
        float distance = 0;
    };

    void OnUpdate() override;
    void OnDragEvent(const PointerEvent& drag);
    /// Answers whether the blade touched any.
    bool HitScales();
    void EnterCutMove();
    void MoveKnife();
    float RollJitter() const;
    void ShowProgress();

    void StartBending(MeshRenderer& scale);
    /// Answers whether the scale is still being lifted.
    bool Bend(const Squama& squama, float bladeHeight);
    void Dismiss(MeshRenderer& scale);
    void DismissAll();
    void TakeScalesOf(Ref<Node> parent);
    float BladeHeight() const;

    void EndSide();
    Task TurnFish();
    Task Finish();

    Ref<Node> squamaParent;
    Ref<Node> knife, knifeMesh;
    Ref<MeshRenderer> bladeMeshRenderer;
    std::vector<Ref<MeshRenderer>> squamaMeshRenderers;
    std::vector<Squama> squamaToDismiss;
    /// Of the last drag, in pixels; it stays when the finger lifts.
    float deltaMoveY = 0;
    Quat startRotation;
    Vec3 startKnifePos, startKnifeMeshLocalPos;
    Vec3 knifePosition, prewPos;
    /// The velocity of the knife's smoothing.
    Vec3 vector3Ref;
    Tween knifeTweener;
    Action completeAction;
    bool isLaunch = false;
    /// The side that is shown is done.
    bool isOver = false;
    bool isSecondSide = false;
    UpdateType updateType = UpdateType::Move;
    float progress = 0;
    int squamaCount = 0, currentSquamaCount = 0;
    Ref<PhaseProgressBar> _phaseProgressBar;
    Ref<ParticleSystem> particleSystemCut;
};

}  // namespace FishCleaning
