#pragma once

#include "engine/Core.h"
#include "game/core/audio/SoundEffect.h"
#include "game/rolling/IngredientTypes.h"

class NewRollingSurface;

/// A flat layer of one ingredient, lying along z. Its parts are strips in groups of four across the roll: part i goes
/// to the cut piece i modulo 4.
class ComplexSurface : public Component {
public:
    using IngredientTypes = ::IngredientTypes;

    void OnRegister();
    /// Shows the present clip and winding, and asks for the rolling sound.
    void Evaluate();
    void EvaluateClip() { EvaluateRollup(normalize); }
    void EvaluateRollup(float share);
    /// Freezes the spiral into static meshes.
    void BakeRollup();
    /// Measures `meshBounds` from the parts; for whoever builds the sheet.
    void CalcBounds();
    /// Splits the flat sheet at a fraction of its length, and answers the new sheet, which lies before that place.
    ComplexSurface& FastSlice(float position);
    void PlayRollSound() const;
    void Dispose();
    void UpdatePositionTo(Vec3 newPosition);

    // These take points in the world.
    bool Contains(Vec3 point) const;
    /// Holds until the point passes the clipped end or rises above the sheet.
    bool ExitContains(Vec3 point) const;
    bool ContainsOriginal(Vec3 point) const;
    bool IsBeginClose(Vec3 point) const;
    bool IsEndClose(Vec3 point) const;
    float GetNormalizePosition(Vec3 point) const;
    float GetCalculatedNormalizePosition(Vec3 point) const;

    IngredientTypes IngredientType() const { return _ingredientType; }
    Color SurfaceColor() const { return surafeceColor; }
    bool IsBad() const { return isBad; }
    float ClipMin() const { return clip.x; }
    void SetClipMin(float fraction) { clip.x = fraction; }
    float ClipMax() const { return clip.y; }
    void SetClipMax(float fraction) { clip.y = fraction; }
    const std::vector<Ref<NewRollingSurface>>& Surfaces() const;
    Vec3 StartPosition() const { return _startPosition; }

    /// The clipped length.
    float Lenght() const { return calculatedBounds.Size().z; }
    /// What the order's bars count: the wound length times the share of the sheet that it is.
    float RollLength() const { return (ClipMax() - ClipMin()) * normalize * Lenght(); }
    float WorldMinZ() const { return meshBounds.min.z + Self().Position().z; }
    float WorldMaxZ() const { return meshBounds.max.z + Self().Position().z; }
    float WorldCenterZ() const { return meshBounds.Center().z; }
    float WorldMinMaxDIfferenceZ() const { return WorldMaxZ() - WorldMinZ(); }

    /// The radius of what it is wound onto.
    float StartRadius() const;
    void SetStartRadius(float radius);
    float Radius() const;
    /// Degrees.
    float Angle() const;

    IngredientTypes _ingredientType = IngredientTypes::None;
    /// The whole sheet, in its own space.
    Bounds meshBounds;
    Color surafeceColor = Color::White;
    bool isBad = false;
    /// An optional decoration. Its first grandchild shrinks along z as the sheet is used up.
    Ref<Node> fxRoot;
    /// The share of the clipped range that is wound: 0 on the track, 1 on the roll.
    float normalize = 0;
    SoundEffectPtr rollSfxOverride;

private:
    void OnCreate() override { _startPosition = Self().Position(); }
    Bounds GetBounds(const std::function<Bounds(const NewRollingSurface&)>& selector) const;
    float Largest(const std::function<float(const NewRollingSurface&)>& value) const;
    void ShrinkDecoration();

    Bounds calculatedBounds;
    Vec2 clip{0, 1};
    mutable std::vector<Ref<NewRollingSurface>> surfaces;
    Vec3 _startPosition;
};
