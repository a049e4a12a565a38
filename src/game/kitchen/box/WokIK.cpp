/*
 * Poses one side of the box by blending each bone's local rotation from its recorded open pose to
 * that of a target node. Prepare must record the open pose before anything is evaluated.
 */
#include "game/kitchen/box/WokIK.h"

namespace {

constexpr size_t Wall = 0, Flap = 1, FirstSidePiece = 2;

}  // namespace

void WokIK::WokContainer::Prepare() {
    if (bone) orignRotation = bone->LocalRotation();
}

void WokIK::WokContainer::Evualate(float t) {
    if (!bone || !boneTarget) return;
    // A flap with a first target starts from where the rising wall left it, so
    // EvualateAdditionalTargets has to run before a partial EvualateCap. At t = 1 the start no
    // longer matters.
    const Quat from = boneFirstTarget ? dynamicOriginRotation : orignRotation;
    bone->SetLocalRotation(Quat::Lerp(from, boneTarget->LocalRotation(), t));
}

void WokIK::WokContainer::EvualateToAdditionalTarget(float t) {
    if (!bone || !boneFirstTarget) return;
    dynamicOriginRotation = Quat::Lerp(orignRotation, boneFirstTarget->LocalRotation(), t);
    bone->SetLocalRotation(dynamicOriginRotation);
}

void WokIK::EvualateBorder(float value) {
    EvaluateRange(Wall, Wall + 1, value);
}

void WokIK::EvualateCap(float value) {
    EvaluateRange(Flap, Flap + 1, value);
}

void WokIK::EvualateAdditionalTargets(float value) {
    normalize = Math::Clamp01(value);
    if (bones.size() > Flap) bones[Flap].EvualateToAdditionalTarget(normalize);
}

void WokIK::EvualateBorderSidesTargets(float value) {
    EvaluateRange(FirstSidePiece, bones.size(), value);
}

void WokIK::Evualate(float value) {
    EvaluateRange(Wall, bones.size(), value);
}

void WokIK::Prepare() {
    for (WokContainer& container : bones) container.Prepare();
}

void WokIK::EvaluateRange(size_t first, size_t end, float value) {
    normalize = Math::Clamp01(value);
    // The end is cut to the bones there are: with a wall alone, the flap's range 1 to 2 is empty.
    for (size_t i = first; i < std::min(end, bones.size()); ++i) bones[i].Evualate(normalize);
}
