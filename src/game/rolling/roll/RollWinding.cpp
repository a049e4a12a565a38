// How a roll takes up a sheet.

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Input.h"
#include "game/core/audio/Sounds.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/level/Runtime.h"
#include "game/rolling/RollFeedback.h"
#include "game/rolling/boost/XSystem.h"
#include "game/rolling/rig/PlayerRoll.h"
#include "game/rolling/rig/RollMover.h"
#include "game/rolling/roll/Roll.h"
#include "game/rolling/sheets/ComplexSurface.h"
#include "game/rolling/sheets/NewRollingSurface.h"
#include "game/rolling/track/LevelObject.h"
#include "game/rolling/track/RollOrder.h"
#include "game/rolling/track/RollingPhaseData.h"

namespace {

constexpr float BadTouchSeconds = 0.25f;
/// How long the rest of a half-rolled sheet stays off the track.
constexpr float ReturnSeconds = 0.2f;

}  // namespace

// The first match in the level's list wins where sheets overlap. During a boost bad sheets are
// passed over as if they were not there.
ComplexSurface* Roll::GetHoverSurface() const {
    const bool skipsBad = Runtime::Instance().Boosted;
    for (const Ref<ComplexSurface>& sheet : LevelObject->Surfaces) {
        if (sheet && sheet->Contains(Self().Position()) && !(skipsBad && sheet->IsBad())) return sheet.Get();
    }
    return nullptr;
}

void Roll::StartRoll(ComplexSurface& surface) {
    IsCollectSurafceNow = true;
    VibrationInitiator::Instance().UpdateVibrationByType(surface.IngredientType());
    Sounds::Play(&Sounds::rollDown);
    if (surface.IsBad()) StartTask(DetectingBadTouch(BadTouchSeconds));
    // Kept because the copy will hang on the moving roll, and `WindOn` has to put it back to this
    // place at each step.
    rollSurafacePosition = surface.Self().WorldMatrix().origin;
    previousPosition = Self().Position();
    // Off the list, the sheet cannot be found again by `GetHoverSurface` while it is being rolled.
    LevelObject->UnregisterSurface(surface);

    // A roll that comes on at the start takes the sheet from there: the step that brought it on lay over the edge,
    // and the flat sheet, which is not split then, is clipped at once to where the roll is.
    isGoodStart = surface.IsBeginClose(Self().Position());
    const float entry = isGoodStart ? surface.ClipMin() : surface.GetNormalizePosition(Self().Position());
    rollSurface = Instantiate(surface, Self());
    DestroyNow(rollSurface->fxRoot);
    // The new layers begin at the thickness that the roll has already.
    rollSurface->SetStartRadius(CalculatedRadius);
    // Both ends of the clip start at the entry, so the copy shows nothing yet; `WindOn` then moves
    // the upper end along.
    rollSurface->SetClipMin(entry);
    rollSurface->SetClipMax(entry);
    Node& copy = rollSurface->Self().SetPrecisePosition(rollSurafacePosition);
    copy.SetLocalPosition(copy.LocalPosition().WithY(0)).SetLocalScale(1);
    rollSurface->EvaluateRollup(1);

    moisture->emission = true;
    moisture->startColor = surface.SurfaceColor();
    if (!isGoodStart) surface.FastSlice(entry);
}

// Shares the sheet out at the point of contact. Entered at 0.2 and now at 0.5, the copy on the
// roll holds 0.2 to 0.5, and the flat sheet begins at 0.5.
void Roll::WindOn() {
    const float contact = hoverSurface->GetNormalizePosition(Self().Position());
    rollSurface->SetClipMax(contact);
    rollSurface->Evaluate();
    // The roll has moved and carried its child along, so the copy is set back to where the sheet
    // lies.
    rollSurface->Self().SetPrecisePosition(rollSurafacePosition);
    hoverSurface->SetClipMin(contact);
    hoverSurface->Evaluate();

    CalculatedRadius = rollSurface->Radius();
    // Counted from the fixed total of the finished sheets, not added step by step: after 720
    // degrees, a sheet wound by 90 gives 810.
    calculatedAngle = angle + rollSurface->Angle();
    UpdateRoot();
    player->Mover()->UpdateScale(rollSurface->IngredientType());
    player->RollingPhaseData().RollOrder().UpdateIngredient(*rollSurface);
}

void Roll::EndRoll(ComplexSurface& surface) {
    VibrationInitiator::Instance().StopVibration();
    IsCollectSurafceNow = false;
    XSystem->EndCollect();
    // `FreezeRollSurface` reads the root's pose, which must match the final radius and angle.
    UpdateRoot();
    SetEndRollColor(surface.SurfaceColor());
    moisture->emission = false;
    FreezeRollSurface();

    // At its end the sheet is used up and switched off. Otherwise the rest goes back on the
    // level's list after a short delay, and can be rolled again.
    if (surface.IsEndClose(Self().Position())) {
        // Praise takes a good sheet rolled from its beginning to its end.
        if (isGoodStart && !surface.IsBad()) RollFeedback::Praise();
        surface.Self().SetActive(false);
        VibrationInitiator::Instance().VibrateByType(HapticTypes::Success);
    } else {
        LevelObject->RegisterSurface(surface, ReturnSeconds);
    }
    // The spin of this sheet joins the total only now, as `WindOn` needs the old total until the
    // end.
    angle = calculatedAngle;
    isGoodStart = false;
}

void Roll::FreezeRollSurface() {
    rollSurface->BakeRollup();
    // The pose is carried over within the roll's own space: by way of the world, a squash would stay in it for good.
    Node& copy = rollSurface->Self();
    // Turns the copy's pose from the roll's space into the root's by taking off the root's offset
    // and then its spin. With the root 0.3 up and not turned, a copy at height 0 ends up at -0.3.
    const Quat unspin = root->LocalRotation().Inverse();
    const Vec3 position = unspin * (copy.LocalPosition() - root->LocalPosition());
    copy.SetParent(root, Keep::Local);
    copy.SetLocalPosition(position).SetLocalRotation(unspin * copy.LocalRotation());
    // Must come before the sheet joins the list, or it would be buried under its own turns.
    BuryUnder(rollSurface->Angle() / 360);
    rolledSurfaces.push_back(rollSurface);
    rollSurface = nullptr;
}

// Goes from the newest sheet inwards, adding up the turns above each. If 1.5 new turns cover
// sheets of 2 and 1 turns, the outer one is buried by 1.5 and the inner by 3.5. It stops at sheets
// that already lay under more than `VisibleTurns`.
void Roll::BuryUnder(float newTurns) {
    float oldTurns = 0;
    for (int i = int(rolledSurfaces.size()) - 1; i >= 0 && oldTurns <= RollUp::VisibleTurns; --i) {
        for (const auto& part : rolledSurfaces[i]->Surfaces()) part->Bury(oldTurns + newTurns);
        oldTurns += rolledSurfaces[i]->Angle() / 360;
    }
}

// Scolds only if the finger stays down for the whole time; lifting it earlier ends the task
// without a word.
Task Roll::DetectingBadTouch(float detectTime) {
    for (float left = detectTime; left > 0; left -= Time::Delta()) {
        if (!Input::Pointer().held) co_return;
        co_await NextFrame();
    }
    RollFeedback::Scold();
}
