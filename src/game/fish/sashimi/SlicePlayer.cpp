/*
 * Runs the knife from its entry to the end of a run. Launch tweens it into place, and StartRun
 * then sets isLaunch, which lets OnUpdate move the rig, look for a slab at the knife and place the
 * camera, in that order. Drag events set just a vertical speed, which Move applies. A slab that is
 * entered becomes currentSlice, gets its own graber and reports its lines to the counter until
 * EndCut lets go of it. SetKnife has to come before the first cut, which uses the knife it makes.
 */
#include "game/fish/sashimi/SlicePlayer.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiText.h"
#include "game/core/controls/InputHandler.h"
#include "game/core/inventory/Database.h"
#include "game/core/inventory/Knife.h"
#include "game/core/utilities/FloatRemap.h"
#include "game/core/world/Eye.h"
#include "game/fish/sashimi/FishSliceLevel.h"
#include "game/fish/sashimi/FishSlicePhase.h"
#include "game/fish/sashimi/SliceBaseKnife.h"
#include "game/fish/sashimi/SliceGraber.h"
#include "game/fish/sashimi/SlicePhysic.h"

namespace {

constexpr Vec3 EntryPosition{0, 30, 10}, EntryEuler{-80, 0, 0};
constexpr float EntrySeconds = 1;
/// Per second: how quickly the blade turns into the direction of travel.
constexpr float SteeringRate = 5;

constexpr float CounterStartScale = 0.5f, CounterFullScale = 1, CounterExitScale = 2;
constexpr float CounterEnterSeconds = 0.2f, CounterExitSeconds = 0.3f;

}  // namespace

void SlicePlayer::OnEnable() {
    InputHandler::OnDragEvent.Subscribe(this, [this](const PointerEvent& drag) {
        // The speed holds until the next drag event or the end of the drag. With moveYSpeed at 4,
        // a delta of a tenth of the screen's height gives 0.4 units a second.
        if (isLaunch) targetVelocityY = moveYSpeed * drag.delta.y / Screen::Height;
    });
    InputHandler::OnEndDragEvent.Subscribe(this, [this](const PointerEvent&) { targetVelocityY = 0; });
}

void SlicePlayer::OnDisable() {
    InputHandler::OnDragEvent.Unsubscribe(this);
    InputHandler::OnEndDragEvent.Unsubscribe(this);
}

void SlicePlayer::SetKnife(const Node* knifePrefab) {
    const auto* item = Database::Instance().GetSelectedItemByType<Inventory::Knife>();
    // A given model comes first, then the selected knife's, then the default.
    if (!knifePrefab && item) knifePrefab = item->fishSlicingPhasePrefabSoft.Load();
    knife = Instantiate(knifePrefab ? *knifePrefab : *defaultKnifePrefab, knifeRoot).Require<SliceBaseKnife>();
    knife->Prepare(*this);
}

void SlicePlayer::Launch(::FishSlicePhase& phase) {
    fishSlicePhase = phase;
    knifeRoot->SetLocalPosition(EntryPosition).SetLocalEuler(EntryEuler);
    Eye::Instance().DoCamera(eyeAnchor, EntrySeconds, false);
    counterLabel->Self().SetLocalScale(0);

    // The line is looked up from the entry pose, so that has to be set first.
    const float lineHeight = phase.Level->GetClosestLine(knifeRoot->Position()).y;
    const Vec3 start = knifeRoot->Parent()->Position().WithY(lineHeight);
    // Waits for half of the entry and turns during the other half, so that the turn and the move
    // end together.
    Tween::LocalRotateTo(knifeRoot, Quat::Identity, EntrySeconds / 2).Ease(Ease::OutSine).Delay(EntrySeconds / 2);
    Tween::Move(knifeRoot, start, EntrySeconds).Ease(Ease::OutSine).OnComplete(this, [this] { StartRun(); });
}

void SlicePlayer::StartRun() {
    // Without this, the first velocity in Move would span the whole way from an older position.
    // Forward is against the travel, as both velocities are.
    previusPosition = Self().LocalPosition() + knifeRoot->LocalPosition();
    smoothVelocity = velocity = Vec3::Forward;
    isLaunch = true;
}

void SlicePlayer::Stop() {
    // The predicate does work too: each graber is switched off, along with its strip if it has
    // one, and those without a strip leave the list.
    std::erase_if(SliceGrabers, [](const Ref<SliceGraber>& graber) {
        graber->SetEnabled(false);
        if (graber->SlicePhysic()) graber->SlicePhysic()->SetEnabled(false);
        return !graber->SlicePhysic();
    });
    isLaunch = false;
}

Vec3 SlicePlayer::GetPoint(const Slice& slice) const {
    return slice.Self().InverseTransformPoint(knifeRoot->Position()).WithX(0);
}

void SlicePlayer::OnUpdate() {
    Node& graber = sliceGraber->Self();
    graber.SetLocalPosition(graber.LocalPosition().WithZ(sliceOffset));
    // Move divides by the time step, so a step of zero must not reach it.
    if (!isLaunch || Time::Delta() == 0) return;
    Move();
    DetectSlice();
    Eye::Instance().Self().SetPrecisePosition(eyeAnchor->Self().WorldMatrix().origin);
}

void SlicePlayer::Move() {
    const float delta = Time::Delta();
    targetVelocityZ = moveZSpeed;
    if (IsDive) {
        targetVelocityZ = Math::Clamp(moveZSpeed, 0, diveMaxZVelocity);
        // The limited speed is stored, so a drag's 0.4 becomes 0.2 here and stays so after the
        // slab, until the next drag event.
        targetVelocityY = Math::Clamp(targetVelocityY, -diveMaxYVelocity, diveMaxYVelocity);
    }
    Self().Translate(Vec3::Back * (targetVelocityZ * delta));
    const float height = Math::Clamp(knifeRoot->LocalPosition().y + targetVelocityY * delta, minY, maxY);
    knifeRoot->SetLocalPosition({0, height, 0}).SetLocalRotation(Quat::LookRotation(smoothVelocity));

    const Vec3 position = Self().LocalPosition() + knifeRoot->LocalPosition();
    // A knife that has not moved keeps its last velocity, so the blade keeps a direction to turn
    // to.
    if (position != previusPosition) velocity = (previusPosition - position) / delta;
    previusPosition = position;
    smoothVelocity = Vec3::Lerp(smoothVelocity, velocity, delta * SteeringRate);
}

void SlicePlayer::DetectSlice() {
    // Ending comes before the search, so the knife can leave one slab and enter another in the
    // same step. The first Cut follows a step after BeginCut.
    if (currentSlice && !currentSlice->Contains(knifeRoot->Position())) EndCut();
    if (currentSlice) {
        currentSlice->Cut(*this);
        knife->Cut();
        return;
    }
    currentSlice = fishSlicePhase->Level->GetSliceAtPoint(knifeRoot->Position());
    if (currentSlice) BeginCut();
}

void SlicePlayer::BeginCut() {
    IsDive = true;
    currentSlice->BeginCut(*this);
    CurrentSliceGraber = Instantiate(sliceGraber, sliceGraber->Self().Parent());
    CurrentSliceGraber->Prepare(*this);
    SliceGrabers.push_back(CurrentSliceGraber);
    currentSlice->OnEnterLine.Subscribe(this, [this](const Slice::Line& line) { OnEnterLine(line); });
    currentSlice->OnUpdateLine.Subscribe(this, [this](const Slice::Line& line) { OnUpdateLine(line); });
    currentSlice->OnExitLine.Subscribe(this, [this](const Slice::Line& line) { OnExitLine(line); });
    knife->BeginCut();
}

void SlicePlayer::EndCut() {
    // The counter is still subscribed here, so a line event raised while the slab ends its cut is
    // shown.
    currentSlice->EndCut(*this);
    currentSlice->OnEnterLine.Unsubscribe(this);
    currentSlice->OnUpdateLine.Unsubscribe(this);
    currentSlice->OnExitLine.Unsubscribe(this);
    currentSlice = nullptr;
    IsDive = false;
    knife->EndCut();
}

void SlicePlayer::OnEnterLine(const Slice::Line& line) {
    ShowResult(line);
    tweeners = {Tween::Scale(counterLabel, CounterStartScale, CounterEnterSeconds).Ease(Ease::OutCubic),
                Tween::Fade(*counterLabel, 1, CounterEnterSeconds)};
}

void SlicePlayer::OnUpdateLine(const Slice::Line& line) {
    ShowResult(line);
    // The first point can be cut before the counter has faded in.
    counterLabel->SetAlpha(1);
    counterLabel->Self().SetLocalScale(
        FloatRemap::Remap(float(line.GetResult()), 0, 100, CounterStartScale, CounterFullScale));
}

void SlicePlayer::OnExitLine(const Slice::Line& line) {
    ShowResult(line);
    tweeners = {Tween::Scale(counterLabel, CounterExitScale, CounterExitSeconds).Ease(Ease::Flash),
                Tween::Fade(*counterLabel, 0, CounterExitSeconds)};
}

void SlicePlayer::ShowResult(const Slice::Line& line) {
    // A tween left running would go on changing the scale and alpha that the callers set next.
    for (const Tween& tween : tweeners) tween.Kill();
    tweeners.clear();
    counterLabel->SetText(fmt::format("{}%", line.GetResult()));
}
