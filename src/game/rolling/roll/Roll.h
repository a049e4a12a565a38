#pragma once

#include "engine/Core.h"
#include "game/rolling/IngredientTypes.h"
#include "game/rolling/sheets/RollUp.h"

class ComplexRollingObject;
class ComplexSurface;
class Ingradient;
class LevelObject;
class ParticleSystem;
class PlayerRoll;
class XSystem;

/// The maki roll that winds up the sheets it is pressed onto. Its axis lies along x, and its origin is the point
/// under it that touches the table.
class Roll : public Component {
public:
    static constexpr int PieceCount = 4;
    using Pieces = std::array<Ref<Node>, PieceCount>;

    void Setup(PlayerRoll& playerRoll);
    void SetIngradient(const Node& filling);

    /// Takes the roll apart into pieces that stand beside it in the tree, from -x to +x, and switches it off.
    Pieces GetSplitedRolls();
    /// Splits it into two halves; nothing when that was done before.
    std::optional<std::array<Ref<Node>, 2>> SliceRoll();
    void Dispose();

    /// The squash of landing, and the stretches of rising.
    void OnTouchYMin();
    void OnTouchYMax();
    void OnMoveUp();
    void EmissionSpeed(bool on);
    void EmissionBreak(bool on);
    void StopEmissionAll();

    Node& Root() const { return *root; }
    float LayerThickness() const { return RollUp::LayerThickness; }
    float MoveSpeed() const;
    void SetMoveSpeed(float speed);
    bool IsOnDeck() const;
    /// The colour of the last sheet that was finished.
    Color EndRollColor() const;
    void SetEndRollColor(Color color);
    const std::vector<Ref<ComplexSurface>>& RolledSurfaces() const { return rolledSurfaces; }
    float TotalLenghtGoodSurfaces() const;
    /// Obstacles count too.
    float TotalLenghtBadSurfaces() const;
    float GetLengthRollingSurface(IngredientTypes type) const;

    static inline float& touchMinDuration = RunStatic<float>(0.1f);
    static inline float& touchMinYScale = RunStatic<float>(0.8f);
    static inline float& touchMinXScale = RunStatic<float>(1.2f);
    static inline float& touchMaxDuration = RunStatic<float>(0.1f);
    static inline float& touchMaxYScale = RunStatic<float>(1.2f);
    static inline float& touchMaxXScale = RunStatic<float>(0.8f);

    /// The middle of the cylinder, under which hangs all that has been wound up.
    Ref<Node> root;
    /// Of radius 1, and scaled to the roll's: it closes the chinks between the layers, whose hidden faces are not
    /// drawn, and casts the roll's shadow.
    Ref<Node> backing;
    float baseRadius = 0.25f;
    /// The trail of a sheet being rolled, the skid on the bare table, the streaks of top speed and the landing.
    Ref<ParticleSystem> moisture, breakTrail, speedTrail, slap;
    /// The colour of a bonus roll that has finished no sheet.
    Color _bonusEndColor = Color::White;

    Ref<::LevelObject> LevelObject;
    Ref<::XSystem> XSystem;
    float CalculatedRadius = 0;
    bool IsCollectSurafceNow = false;
    bool IsSiliced = false;
    /// What obstacles and saws test against; renewed each step.
    ::Bounds Bounds;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void UpdateRoll();
    void UpdateRoot();
    void UpdateBounds();

    ComplexSurface* GetHoverSurface() const;
    void StartRoll(ComplexSurface& surface);
    void WindOn();
    void EndRoll(ComplexSurface& surface);
    void FreezeRollSurface();
    void BuryUnder(float newTurns);
    Task DetectingBadTouch(float detectTime);
    float SumOverSheets(const std::function<float(const ComplexSurface&)>& length) const;

    void RunOverObstacles();
    void PickUp(ComplexRollingObject& obstacle);
    void LeaveObstacle();

    void CompleteTouchTweens();
    Color SkidColor() const;

    Ref<PlayerRoll> player;
    Ref<Ingradient> innerIngradient;
    /// Degrees of spin: from the finished sheets, from those and the present one, and from running over obstacles.
    float angle = 0, calculatedAngle = 0, additveAngle = 0;
    Vec3 previousPosition;

    /// The sheet on the track that is being rolled, and its copy that winds round the roll.
    Ref<ComplexSurface> hoverSurface, rollSurface;
    DVec3 rollSurafacePosition;
    /// Whether the present sheet was entered at its beginning.
    bool isGoodStart = false;
    std::vector<Ref<ComplexSurface>> rolledSurfaces;
    /// The obstacles that were picked up, and those that it overlaps now.
    std::vector<Ref<ComplexRollingObject>> rolledObjects, currentObjects;

    std::optional<bool> isEmissionBreak;
    Color _endRollColor = Color::White;
    bool _colorChanged = false;
};
