#pragma once

class PhaseProgressBar;
class SauceFlow;
class SoupFill;

/// Tilts and pours into the soup bowl while the screen is held. Its node also carries a `Mover`.
class Kettle : public Component {
public:
    void Launch();
    void Pour(bool dive);
    /// Stops pouring for good. What is on its way still reaches the bowl.
    void DisableKettle();
    void SetWaterPS(Prefab<> effect) { waterPS = std::move(effect); }
    void SetStreamColor(Color color);
    void SetProgressBar(PhaseProgressBar& bar);
    void SetPSEmissionActive(bool active);

    Node& KettlePivot() const { return *kettlePivot; }
    /// 0 is an empty bowl and 1 a full one.
    float FillAmount() const { return fillAmount; }

    /// The part that tilts and is dragged.
    Ref<Node> kettlePivot;
    /// The effect at the spout, and the point that it follows.
    Prefab<> waterPS;
    Ref<Node> waterPSPivot;
    /// Local Euler angles of the pivot.
    Vec3 idleRotation, pourRotation;
    float timeOfRotate = 0.3f;
    /// Fill gained in a second.
    float fillSpeed = 0.2f;
    /// Seconds that the soup needs to fall.
    float fillDelay = 0.3f;
    Ref<SauceFlow> flowEmiter;
    /// Where the stream lands.
    Vec3 PSPos;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    Task StartPour();
    void StopPour();
    void Tilt(Vec3 rotation);
    void TurnValve(float valve, float seconds);
    void MakeWave();
    void FillStep();

    TaskHandle startPourCoroutine;
    Tween rotationTweener, valveTweener;
    Ref<SoupFill> soupFill;
    Ref<Node> waterPSTransform;
    bool isPour = false;
    float fillAmount = 0;
    Ref<PhaseProgressBar> progressBar;
};
