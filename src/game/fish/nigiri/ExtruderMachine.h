#pragma once

#include "engine/Core.h"

class Animator;
class Camera;
class ExtrudedTube;
class Extruder;
class NigiriPhase;
class ParticleSystem;

/// The rice machine. It rolls along +z with the camera, and presses out a tube while the finger is down.
class ExtruderMachine : public Component {
public:
    /// A joint of the spout, which bends about its z.
    struct TubeJoint {
        /// Takes the present angle as the one at rest.
        void ReadAngle() { defaultAngle = transform->LocalEuler().z; }
        /// 0 is at rest and 1 fully bent.
        void Evaluate(float normalized) const;

        Ref<Node> transform;
        float factor = 1;
        float defaultAngle = 0, targetAngle = 0;
    };

    /// Brings the camera over, then sets off.
    void Launch();
    /// Ends the tube and rolls on for a moment, taking no more presses.
    Task Stop();
    /// Takes the effect that plays while it presses.
    void SetupCreationEffect(ParticleSystem& effect);

    /// Units a second.
    static inline float& speed = RunStatic<float>(2.1f);
    /// How quickly the spout goes through its two curves, per second.
    static inline float& speedDownTube = RunStatic<float>(4.f);
    static inline float& speedUpTube = RunStatic<float>(1.f);

    Ref<Extruder> extruder;
    Ref<Camera> eyeAnchor;
    /// Has the boolean "IsActive".
    Ref<Animator> machineAnimator;
    Ref<NigiriPhase> nigiriPhase;
    std::vector<TubeJoint> tubeJoints;
    /// The spout's bend while pressing, and as it springs back.
    Curve tubeDown, tubeBounce;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDive(bool isDive);
    void SetPressing(bool isPressing);
    void OnBeginExtrude();
    void OnEndExtrude(ExtrudedTube& tube);
    Task SettleTube(Ref<ExtrudedTube> tube);
    void BendSpout();

    Ref<ParticleSystem> extruderParticleSystem;
    bool isLaunch = false;
    bool isStopping = false;
    /// When the last press or release was accepted.
    double lastTime = 0;
    bool isExtrude = false;
    float normalizeTubeAngle = 0;
    /// It starts at rest, at the end of its spring.
    float tubeBounceTime = 1, tubeDownTime = 0;
};
