/*
 * Winds one strip, first through shader properties and at last as a baked mesh. Both ways start
 * with `Measure`, which turns the share and clip into the numbers of `winding`; the box and edge
 * tests read those numbers too, so they answer for the last evaluation. Baking is final for
 * `EvaluateRollup`, and only then does `Bury` have an effect.
 */
#include "game/rolling/sheets/NewRollingSurface.h"

#include "game/rolling/sheets/ComplexSurface.h"
#include "game/rolling/sheets/SheetBox.h"

namespace {

constexpr float EdgeTolerance = 0.2f;
constexpr const char* RollingActive = "_RollingActive";

}  // namespace

void NewRollingSurface::OnRegister() {
    Evaluate();
    // Must come after `Evaluate`, which switches the flag on for a strip that is not baked.
    Drawn().properties.SetFloat(RollingActive, 0);
}

void NewRollingSurface::EvaluateRollup(float share) {
    if (isBaked) return;
    Measure(share);
    winding.WriteTo(Drawn().properties);
    Drawn().properties.SetFloat(RollingActive, 1);

    Bounds reach = winding.sheet;
    // The shader lifts vertices out of the flat box, so the mesh's bounds must be widened by hand
    // or the roll could be culled while in view. A radius of 0.2 with no added turns gives 2 *
    // (0.2 + 0.08) = 0.56.
    if (normalize > 0) reach = reach.Grown(2 * (Radius() + RollUp::LayerThickness));
    instanceMesh->SetBounds(reach);
}

void NewRollingSurface::EvaluateBakeRollup(float share) {
    isBaked = true;
    Measure(share);
    Drawn().properties.SetFloat(RollingActive, 0);
    // Bakes from the shared flat mesh, and with the shader's winding off, since wound vertices
    // must not be wound again.
    instanceMesh = Mesh::Create(winding.Bake(mesh->Data()));
    Drawn().mesh = instanceMesh;
}

void NewRollingSurface::Bury(float turnsOnTop) {
    // The baked mesh keeps the flat mesh's vertices in their order, so indices picked from the
    // flat mesh fit it.
    if (isBaked) instanceMesh->Edit().indices = winding.VisibleIndices(mesh->Data(), turnsOnTop);
}

void NewRollingSurface::Measure(float share) {
    normalize = Math::Clamp01(share);
    // The shared mesh must be remembered before the renderer is given the clone, or the clone
    // would be taken for the original.
    if (!mesh) mesh = Drawn().mesh;
    if (!instanceMesh) instanceMesh = mesh->Clone();
    Drawn().mesh = instanceMesh;
    if (restingMesh && normalize == 0 && clip == Vec2{0, 1}) Drawn().mesh = restingMesh;

    const Bounds sheet = SheetBounds();
    winding.sheet = sheet;
    winding.kept = {sheet.min.WithZ(Math::Lerp(sheet.min.z, sheet.max.z, clip.x)),
                    sheet.max.WithZ(Math::Lerp(sheet.min.z, sheet.max.z, clip.y))};
    winding.clip = clip;
    winding.normalize = normalize;
    winding.baseRadius = radius + RollUp::LayerThickness;

    // The added radius feeds on its last value, and so settles over repeated evaluations.
    const float woundLength = winding.kept.Size().z * normalize;
    // With 10 units wound on a base radius of 0.28, the added radius goes 0.455, 0.173, 0.281 and
    // so on, closing in on 0.243.
    const float turns = woundLength / (Math::Tau * (winding.baseRadius + winding.additveRadius));
    winding.additveRadius = turns * RollUp::LayerThickness;
    winding.lenghtCircle = Math::Tau * (winding.baseRadius + winding.additveRadius);
    angle = woundLength / winding.lenghtCircle * 360;
}

// Gives the whole sheet's box in this strip's space, so that strips of one sheet wind together.
// Only the centre is transformed; the size is taken over as it is, which holds while the strip is
// neither turned nor scaled against the sheet.
Bounds NewRollingSurface::SheetBounds() const {
    const ComplexSurface* sheet = Self().GetInParents<ComplexSurface>();
    if (!sheet) return mesh->LocalBounds();
    const DVec3 centre = sheet->Self().WorldMatrix().PrecisePoint(DVec3::From(sheet->meshBounds.Center()));
    return Bounds::FromCenter(Self().WorldMatrix().InversePrecisePoint(centre).ToVec3(), sheet->meshBounds.Size());
}

void NewRollingSurface::Dispose() {
    if (instanceMesh) Drawn().mesh = nullptr;
    instanceMesh = nullptr;
}

NewRollingSurface& NewRollingSurface::FastSlice(float position) {
    NewRollingSurface& before = Instantiate(*this, Self().Parent());
    before.clip.y = position;
    before.Evaluate();
    clip.x = position;
    Evaluate();
    return before;
}

bool NewRollingSurface::IsBeginClose(Vec3 point) const {
    return std::abs(Self().InverseTransformPoint(point).z - winding.sheet.min.z) < EdgeTolerance;
}

bool NewRollingSurface::IsEndClose(Vec3 point) const {
    return std::abs(Self().InverseTransformPoint(point).z - winding.sheet.max.z) < EdgeTolerance;
}

bool NewRollingSurface::Contains(Vec3 point) const {
    return SheetBox::Holds(winding.kept, Self().InverseTransformPoint(point));
}

float NewRollingSurface::GetNormlizePosition(Vec3 point) const {
    return SheetBox::Along(winding.sheet, Self().InverseTransformPoint(point));
}

float NewRollingSurface::GetCalculatedNormlizePosition(Vec3 point) const {
    return SheetBox::Along(winding.kept, Self().InverseTransformPoint(point));
}
