#pragma once

#include "game/fish/sashimi/Slice.h"

class Camera;
class FishSlicePhase;
class SliceBaseKnife;
class SliceGraber;
class UiText;

/// Runs the sashimi knife towards -z along the slabs, with the camera. The player's drag raises and lowers it.
class SlicePlayer : public Component {
public:
    /// Without a model it takes that of the player's knife.
    void SetKnife(const Node* knifePrefab);
    /// Brings the knife in, and then starts the run.
    void Launch(::FishSlicePhase& phase);
    /// Ends the run and freezes the strips.
    void Stop();

    /// Where the knife is in the middle plane of a slab, in the slab's space.
    Vec3 GetPoint(const Slice& slice) const;
    Node& KnifeRoot() const { return *knifeRoot; }
    float GetSpeedY() const { return moveYSpeed; }
    float GetSpeedZ() const { return moveZSpeed; }
    /// Both point backwards, against the travel.
    Vec3 Velocity() const { return velocity; }
    Vec3 SmoothVelocity() const { return smoothVelocity; }
    Ref<::FishSlicePhase> FishSlicePhase() const { return fishSlicePhase; }
    Ref<Slice> CurrentSlice() const { return currentSlice; }

    /// How far behind the knife the strips are held.
    static inline float& sliceOffset = RunStatic<float>(0.3f);

    Ref<Node> knifeRoot;
    float maxY = 2;
    float minY = 0.1f;
    /// Units a second for a drag of one screen height in one step.
    float moveYSpeed = 4;
    float moveZSpeed = 4;
    /// The speed limits inside a slab.
    float diveMaxZVelocity = 0.2f;
    float diveMaxYVelocity = 0.2f;
    /// Copied for each slab that is entered.
    Ref<SliceGraber> sliceGraber;
    Ref<Camera> eyeAnchor;
    /// Shows the result of the line that is being cut.
    Ref<UiText> counterLabel;
    Prefab<> defaultKnifePrefab;

    bool IsDive = false;
    Ref<SliceGraber> CurrentSliceGraber;
    std::vector<Ref<SliceGraber>> SliceGrabers;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void StartRun();
    void Move();
    void DetectSlice();
    void BeginCut();
    void EndCut();

    void OnEnterLine(const Slice::Line& line);
    void OnUpdateLine(const Slice::Line& line);
    void OnExitLine(const Slice::Line& line);
    /// Also stops the counter's tweens.
    void ShowResult(const Slice::Line& line);

    Vec3 velocity, smoothVelocity;
    /// Relative to the phase, which keeps it exact far along the counter.
    Vec3 previusPosition;
    Ref<SliceBaseKnife> knife;
    bool isLaunch = false;
    Ref<::FishSlicePhase> fishSlicePhase;
    Ref<Slice> currentSlice;
    float targetVelocityZ = 0, targetVelocityY = 0;
    std::vector<Tween> tweeners;
};
