#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/rolling/sheets/RollUp.h"

/// One strip of a sheet. The shader winds it while it is rolled; in the end it is baked, once, into a static mesh.
class NewRollingSurface : public Component {
public:
    void OnRegister();
    void Evaluate() { EvaluateRollup(normalize); }
    void EvaluateClip() { EvaluateRollup(normalize); }
    /// Hands the present winding to the shader. Does nothing once baked.
    virtual void EvaluateRollup(float share);
    void EvaluateBakeRollup(float share);
    /// Drops the baked faces that so many later turns have covered.
    void Bury(float turnsOnTop);
    /// Lets go of the part's own mesh.
    void Dispose();
    /// Splits the flat part at a fraction of its length, and answers the new part, which lies before that place.
    NewRollingSurface& FastSlice(float position);

    float Radius() const { return radius + winding.additveRadius; }
    /// How far the wound range has turned the roll, in degrees.
    float Angle() const { return angle; }
    const RollUp& Winding() const { return winding; }
    const Bounds& CalculatedBounds() const { return winding.kept; }
    Bounds OriginalBounds() const { return (mesh ? mesh : Drawn().mesh)->LocalBounds(); }
    Bounds RenderBounds() const { return Drawn().WorldBounds(); }

    // These take points in the world.
    bool IsBeginClose(Vec3 point) const;
    bool IsEndClose(Vec3 point) const;
    bool Contains(Vec3 point) const;
    float GetNormlizePosition(Vec3 point) const;
    float GetCalculatedNormlizePosition(Vec3 point) const;

    /// The share of the kept range that is wound.
    float normalize = 0;
    /// The kept range, as fractions of the sheet's length.
    Vec2 clip{0, 1};
    /// The radius of what it is wound onto.
    float radius = 0.2f;
    /// Optional: a lighter mesh, drawn for as long as the part is whole and flat.
    MeshPtr restingMesh;

protected:
    MeshRenderer& Drawn() const { return Self().Require<MeshRenderer>(); }
    void Measure(float share);

private:
    Bounds SheetBounds() const;

    /// The flat mesh, which is shared.
    MeshPtr mesh;
    Transient<MeshPtr> instanceMesh;
    RollUp winding;
    float angle = 0;
    bool isBaked = false;
};
