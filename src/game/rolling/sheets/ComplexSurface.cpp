/*
 * Drives a sheet as one whole: it passes its clip range and wound share down to the strips, then
 * joins their boxes into one. The clip setters change only the stored fractions, so an evaluation
 * must follow before the strips and `calculatedBounds` show them. Some point tests use
 * `meshBounds`, the whole sheet as `CalcBounds` measured it; others use `calculatedBounds`, the
 * clipped range as of the last evaluation or bake.
 */
#include "game/rolling/sheets/ComplexSurface.h"

#include "game/core/audio/Sounds.h"
#include "game/rolling/sheets/NewRollingSurface.h"
#include "game/rolling/sheets/SheetBox.h"

namespace {

constexpr float EdgeTolerance = 0.5f;
constexpr float UsedUp = 0.99f;

}  // namespace

const std::vector<Ref<NewRollingSurface>>& ComplexSurface::Surfaces() const {
    if (surfaces.empty()) {
        for (NewRollingSurface* part : Self().GetAllInChildren<NewRollingSurface>()) surfaces.emplace_back(part);
    }
    return surfaces;
}

void ComplexSurface::OnRegister() {
    for (const auto& part : Surfaces()) part->OnRegister();
    Evaluate();
}

void ComplexSurface::Evaluate() {
    EvaluateRollup(normalize);
    ShrinkDecoration();
    PlayRollSound();
}

void ComplexSurface::EvaluateRollup(float share) {
    normalize = share;
    for (const auto& part : Surfaces()) {
        // A strip derives its kept range from its own clip, so the sheet's must be handed over
        // before the strip evaluates.
        part->clip = clip;
        part->EvaluateRollup(normalize);
    }
    calculatedBounds = GetBounds(&NewRollingSurface::CalculatedBounds);
}

void ComplexSurface::BakeRollup() {
    for (const auto& part : Surfaces()) {
        part->clip = clip;
        part->EvaluateBakeRollup(normalize);
        Sounds::Play(&Sounds::emojiBurst);
    }
    calculatedBounds = GetBounds(&NewRollingSurface::CalculatedBounds);
}

void ComplexSurface::ShrinkDecoration() {
    if (!fxRoot) return;
    // A clip that starts at 0.25 leaves the decoration at 0.75 of its length; past 0.99 it is
    // removed altogether.
    fxRoot->Child(0).Child(0).SetLocalScale({1, 1, 1 - ClipMin()});
    if (ClipMin() > UsedUp) Destroy(fxRoot);
}

void ComplexSurface::PlayRollSound() const {
    Sounds::Play(rollSfxOverride ? &Sounds::rollDefaultAddon : &Sounds::rollFeedback);
    if (rollSfxOverride) rollSfxOverride->Play();
}

// Shifts each strip's box by its local position only, so strips must be direct children without
// rotation or scale. A strip at z 2 with a box from 0 to 5 adds 2 to 7. With nothing to join, the
// answer is a box of no size at the origin.
Bounds ComplexSurface::GetBounds(const std::function<Bounds(const NewRollingSurface&)>& selector) const {
    Bounds all;
    for (const auto& part : Surfaces()) {
        const Bounds box = selector(*part);
        const Vec3 place = part->Self().LocalPosition();
        all.Encapsulate({box.min + place, box.max + place});
    }
    return all.IsEmpty() ? Bounds::FromCenter({}, {}) : all;
}

void ComplexSurface::CalcBounds() {
    // Drops the cached list, so that strips added since the last search are measured too.
    surfaces.clear();
    meshBounds = GetBounds(&NewRollingSurface::OriginalBounds);
}

// `position` is a fraction of the whole sheet, not of the clipped range. Cutting an unclipped
// sheet at 0.4 leaves 0 to 0.4 on the new sheet and 0.4 to 1 on this one.
ComplexSurface& ComplexSurface::FastSlice(float position) {
    ComplexSurface& before = Instantiate(*this, Self().Parent());
    // The decoration reaches to the far end, so it stays with the half that does.
    DestroyNow(before.fxRoot);
    before.SetClipMax(position);
    before.Evaluate();
    SetClipMin(position);
    Evaluate();
    return before;
}

void ComplexSurface::Dispose() {
    for (const auto& part : Surfaces()) {
        if (part) part->Dispose();
    }
    Destroy(this);
}

void ComplexSurface::UpdatePositionTo(Vec3 newPosition) {
    // Never pulls the sheet back: with a start z of 3 and a new z of 10 the target is 13, and a
    // sheet already at 14 stays there.
    if (Self().Position().z <= newPosition.z + _startPosition.z) Self().SetPosition(newPosition + _startPosition);
}

bool ComplexSurface::Contains(Vec3 point) const {
    return SheetBox::Holds(calculatedBounds, Self().InverseTransformPoint(point));
}

bool ComplexSurface::ExitContains(Vec3 point) const {
    const Vec3 local = Self().InverseTransformPoint(point);
    return local.z < calculatedBounds.max.z && local.y <= calculatedBounds.max.y;
}

bool ComplexSurface::ContainsOriginal(Vec3 point) const {
    return SheetBox::Holds(meshBounds, Self().InverseTransformPoint(point));
}

bool ComplexSurface::IsBeginClose(Vec3 point) const {
    return std::abs(Self().InverseTransformPoint(point).z - meshBounds.min.z) < EdgeTolerance;
}

bool ComplexSurface::IsEndClose(Vec3 point) const {
    return std::abs(Self().InverseTransformPoint(point).z - meshBounds.max.z) < EdgeTolerance;
}

// On a sheet from z 0 to 10 clipped to its second half, z 7.5 gives 0.75 here but 0.5 from
// `GetCalculatedNormalizePosition`.
float ComplexSurface::GetNormalizePosition(Vec3 point) const {
    return SheetBox::Along(meshBounds, Self().InverseTransformPoint(point));
}

float ComplexSurface::GetCalculatedNormalizePosition(Vec3 point) const {
    return SheetBox::Along(calculatedBounds, Self().InverseTransformPoint(point));
}

float ComplexSurface::Largest(const std::function<float(const NewRollingSurface&)>& value) const {
    float largest = 0;
    for (const auto& part : Surfaces()) largest = Math::Max(largest, value(*part));
    return largest;
}

float ComplexSurface::StartRadius() const {
    return Largest(&NewRollingSurface::radius);
}

void ComplexSurface::SetStartRadius(float radius) {
    for (const auto& part : Surfaces()) part->radius = radius;
}

float ComplexSurface::Radius() const {
    return Largest(&NewRollingSurface::Radius);
}

float ComplexSurface::Angle() const {
    return Largest(&NewRollingSurface::Angle);
}
