/*
 * Turns drags into a smoothed knife movement and finds the scales it meets by comparing world
 * bounds. Drag events only shift the target, knifePosition; OnUpdate then tests for hits, picks
 * the mode, moves the knife, shows progress and bends scales, in that order. A touched scale
 * passes from squamaMeshRenderers to squamaToDismiss, and from there either flies off or returns
 * to the first list. When few enough are left, EndSide starts TurnFish or Finish. SetKnife and
 * SetFish must both come before Launch, which uses the nodes they set.
 */
#include "game/fish/cleaning/Cleaner.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/audio/Sounds.h"
#include "game/core/controls/InputHandler.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/order/GameStash.h"
#include "game/fish/cleaning/BezierWay.h"
#include "game/fish/cleaning/Fish.h"
#include "game/screens/hud/PhaseProgressBar.h"

namespace FishCleaning {
namespace {

constexpr Vec3 KnifeStart{2.5, 6, 0};
constexpr Vec3 HalfTurn{0, 180, 0};
/// How far the knife leans towards the fish while it scrapes.
constexpr float ScrapeLean = 1;
/// Pixels of upward drag that still count as scraping.
constexpr float UpwardSlack = 0.03f;
constexpr float KnifeSmoothSeconds = 0.2f;
constexpr float StillDistance = 0.01f;
constexpr int HighestFrequency = 10;
constexpr int PunchDegrees = 3;
constexpr float PunchSeconds = 0.1f;
constexpr float ProgressRate = 4;

constexpr float LiftDegreesPerUnit = 100;
constexpr Vec3 FlightBend{5, 0, 0}, FlightEnd{10, -15, 0};
constexpr float FlightSeconds = 4;
constexpr int ParticlesPerScale = 5;

constexpr float SecondsBeforeTurn = 0.5f, TurnSeconds = 0.5f;
constexpr float SecondsBeforeLeaving = 0.3f, LeaveSeconds = 0.4f, SecondsBeforeDone = 0.7f;
constexpr float LeaveHeight = 20;

}  // namespace

void Cleaner::OnEnable() {
    InputHandler::OnBeginDragEvent.Subscribe(this, [this](const PointerEvent&) {
        // The smoothed knife may still lag behind the old target, so a new drag starts from where
        // the knife really is.
        if (isLaunch) knifePosition = knife->Position();
    });
    InputHandler::OnDragEvent.Subscribe(this, [this](const PointerEvent& drag) { OnDragEvent(drag); });
}

void Cleaner::OnDisable() {
    InputHandler::OnBeginDragEvent.Unsubscribe(this);
    InputHandler::OnDragEvent.Unsubscribe(this);
}

void Cleaner::SetKnife(const Node& knifePrefab) {
    knife = Instantiate(knifePrefab, this).Translate(KnifeStart);
    bladeMeshRenderer = knife->Child(0).Require<MeshRenderer>();
    knifeMesh = knife->Child(1);
}

void Cleaner::SetFish(const Node& fishPrefab) {
    Node& fish = Instantiate(fishPrefab, this);
    fish.SetRotation(Quat::Euler(HalfTurn) * fish.Rotation());
    CurrentFish = fish.Require<Fish>();
    GameStash::purifiedFish = fish;
    squamaParent = CurrentFish->FirstSideScalesParent();
}

void Cleaner::SetupProgressBar(PhaseProgressBar& bar) {
    _phaseProgressBar = bar;
}

void Cleaner::Launch(Action onComplete) {
    completeAction = std::move(onComplete);
    startRotation = knifeMesh->LocalRotation();
    TakeScalesOf(squamaParent);
    // Both sides go into one total, so the bar covers the whole fish. It is taken once, here,
    // because the child counts fall as scales are detached.
    squamaCount =
        CurrentFish->FirstSideScalesParent().ChildCount() + CurrentFish->SecondSideScalesParent().ChildCount();
    currentSquamaCount = squamaCount;
    startKnifePos = knifePosition = knife->Position();
    startKnifeMeshLocalPos = knifeMesh->Child(0).LocalPosition();
    particleSystemCut = Instantiate(cutFX, this);
    // Set last, since the drag handler and OnUpdate use what is prepared above as soon as this is
    // true.
    isLaunch = true;
}

void Cleaner::TakeScalesOf(Ref<Node> parent) {
    squamaMeshRenderers.clear();
    for (const Node* scale : parent->Children()) squamaMeshRenderers.push_back(scale->Require<MeshRenderer>());
}

void Cleaner::OnDragEvent(const PointerEvent& drag) {
    if (!isLaunch) return;
    deltaMoveY = drag.delta.y;
    const bool isScraping = updateType == UpdateType::CutMove;
    if (!isScraping) VibrationInitiator::Instance().StopVibration();

    // With a speed of 1.5 and a step of 0.02 seconds, a drag of 100 pixels moves the target 3
    // units.
    const Vec2 move = drag.delta * ((isScraping ? cutSpeed : speed) * Time::Delta());
    const Vec3 centre = centerPointTransform->Position();
    const float restX = startKnifePos.x - (isScraping ? ScrapeLean : 0);
    // Sideways drag moves the target along z and vertical drag along y, both held within bounds of
    // the centre. The drag has no say in x, which only eases towards its resting value.
    knifePosition = {Math::Lerp(knifePosition.x, restX, smoothXMoving * Time::Delta()),
                     Math::Clamp(knifePosition.y + move.y, centre.y - bounds.y, centre.y + bounds.y),
                     Math::Clamp(knifePosition.z + move.x, centre.z - bounds.z, centre.z + bounds.z)};
}

void Cleaner::OnUpdate() {
    if (!isLaunch || Time::Delta() == 0) return;
    // HitScales also starts the bending, so it must run only on a downward drag. Scales already
    // being lifted keep the knife in scraping mode without a new hit.
    const bool hasHit = deltaMoveY < 0 && HitScales();
    if ((hasHit || !squamaToDismiss.empty()) && deltaMoveY <= UpwardSlack) {
        EnterCutMove();
    } else {
        updateType = UpdateType::Move;
    }
    MoveKnife();
    ShowProgress();

    // Read after MoveKnife, so that bending follows the knife's new height. Bend may add to
    // squamaMeshRenderers but must not change squamaToDismiss, which is being walked here.
    const float bladeHeight = BladeHeight();
    std::erase_if(squamaToDismiss, [&](const Squama& squama) { return !Bend(squama, bladeHeight); });
}

bool Cleaner::HitScales() {
    const Bounds blade = bladeMeshRenderer->WorldBounds();
    const auto isTouched = [&](const Ref<MeshRenderer>& scale) { return scale->WorldBounds().Intersects(blade); };
    if (std::ranges::none_of(squamaMeshRenderers, isTouched)) return false;
    // On a finished side a touch still counts as a hit, but no further scale starts to bend and
    // EndSide is not called again.
    if (isOver) return true;

    std::erase_if(squamaMeshRenderers, [&](const Ref<MeshRenderer>& scale) {
        if (!isTouched(scale)) return false;
        StartBending(*scale);
        return true;
    });
    // Scales being lifted have left this list and no longer count as remaining. The check waits
    // until the walk above is over, because ending a side empties the list.
    if (std::ssize(squamaMeshRenderers) <= squamaCountToExit) EndSide();
    return true;
}

void Cleaner::EnterCutMove() {
    updateType = UpdateType::CutMove;
    // Contact lasts for many steps, so a running punch is left to finish before another begins.
    if (knifeTweener.IsActive()) return;
    const Vec3 punch = Vec3::Right * float(Random().Int(-PunchDegrees, PunchDegrees));
    knifeTweener = Tween::PunchRotation(knifeMesh, punch, PunchSeconds, 1, 1);
}

void Cleaner::MoveKnife() {
    knife->SetPosition(
        Vec3::SmoothDamp(knife->Position(), knifePosition, vector3Ref, KnifeSmoothSeconds, Time::Delta()));

    // The tilt grows with the distance from the centre: with rotationAmount.x at 2, a knife 3
    // units above it tilts 6 degrees about x.
    const Vec3 offset = knife->Position() - centerPointTransform->Position();
    const Vec3 tilt{offset.y * rotationAmount.x, -offset.z * rotationAmount.y, RollJitter()};
    const Quat wanted = Quat::Euler(startRotation.EulerAngles() + tilt);
    knifeMesh->SetLocalRotation(Quat::Lerp(knifeMesh->LocalRotation(), wanted, smoothRotation * Time::Delta()));
    knifeMesh->Child(0).SetLocalPosition(startKnifeMeshLocalPos + Vec3::Right * knifeOffset);
    // Stored last, because RollJitter above compares the new position with that of the step
    // before.
    prewPos = knife->Position();
}

float Cleaner::RollJitter() const {
    const bool isScraping =
        updateType == UpdateType::CutMove && Vec3::Distance(knife->Position(), prewPos) > StillDistance;
    // The draw's upper end is 11 less the frequency, so 1 at frequency 10 and 11 at 0. Only a zero
    // lets the jitter through, and it gets rarer as the range widens.
    if (!isScraping || Random().Int(0, HighestFrequency + 1 - vibrationFrequency) != 0) return 0;
    return Random().Range(-vibrationAmplitude, vibrationAmplitude);
}

void Cleaner::ShowProgress() {
    // Eases towards the share of scales gone: 25 off out of 100 gives a target of 0.25.
    progress = Math::Lerp(progress, float(squamaCount - currentSquamaCount) / float(squamaCount),
                          Time::Delta() * ProgressRate);
    // Finish sets the count to 0 and scales still being lifted can take it below that, so the
    // share may pass 1 and is clamped for the bar.
    if (_phaseProgressBar) _phaseProgressBar->UpdatePgrogressBar(Math::Clamp01(progress));
}

float Cleaner::BladeHeight() const {
    return bladeMeshRenderer->WorldBounds().Center().y;
}

void Cleaner::StartBending(MeshRenderer& scale) {
    const float height = scale.Self().Position().y;
    squamaToDismiss.push_back(
        {scale, scale.Self().LocalEuler(), BladeHeight() - height, height, scale.WorldBounds().Size().y});
}

bool Cleaner::Bend(const Squama& squama, float bladeHeight) {
    Node& scale = squama.meshRenderer->Self();
    if (!isOver) {
        // For a scale at height 5, touched with the blade also at 5, startDistance is 0. A blade
        // at 4.8 then gives a descent of 0.2 and a bend of 20 degrees.
        const float descent = squama.startDistance - (bladeHeight - scale.Position().y);
        scale.SetLocalEuler(squama.startRot + Vec3::Right * (descent * LiftDegreesPerUnit));
    }
    // If that scale's bounds are 0.4 high, it comes off once the blade is below 4.6. On a finished
    // side it goes at once, whatever the blade's height.
    if (isOver || bladeHeight < squama.startBladePositionY - squama.distance) {
        Dismiss(*squama.meshRenderer);
        return false;
    }
    // For the same scale this means a blade above 5.01: the stroke has gone back up, and the scale
    // can be hit again.
    if (bladeHeight > squama.startBladePositionY + StillDistance) {
        // Laid flat again, or each touch from above would leave it a little more bent.
        scale.SetLocalEuler(squama.startRot);
        squamaMeshRenderers.push_back(squama.meshRenderer);
        return false;
    }
    return true;
}

void Cleaner::Dismiss(MeshRenderer& scale) {
    VibrationInitiator::Instance().UpdateVibrationByType(IngredientTypes::FishClean);
    Sounds::Play(&Sounds::SquamaDismiss);
    Sounds::Play(&Sounds::SquamaAddon);

    Node& node = scale.Self();
    const Vec3 from = node.Position();
    particleSystemCut->Self().SetPosition(from);
    particleSystemCut->Emit(ParticlesPerScale);
    bezierWay->FollowWay(node, from, from + FlightBend, from + FlightEnd, squamaFlyingSpeed);
    --currentSquamaCount;
    // Detached so that the turning fish does not carry it along. The curve is in world points and
    // needs no parent.
    node.SetParent(nullptr);
    Destroy(node, FlightSeconds);
}

void Cleaner::DismissAll() {
    // Each list is emptied before its scales are dismissed, so none of them can be dismissed again
    // in a later step.
    for (const Ref<MeshRenderer>& scale : std::exchange(squamaMeshRenderers, {})) Dismiss(*scale);
    for (const Squama& squama : std::exchange(squamaToDismiss, {})) Dismiss(*squama.meshRenderer);
}

void Cleaner::EndSide() {
    // Set before the task starts, so that no later step can end the same side twice.
    isOver = true;
    StartTask(isSecondSide ? Finish() : TurnFish());
}

Task Cleaner::TurnFish() {
    isSecondSide = true;
    DismissAll();
    co_await WaitReal(SecondsBeforeTurn);
    squamaParent = CurrentFish->SecondSideScalesParent();
    co_await Tween::Rotate(CurrentFish, HalfTurn, TurnSeconds, RotateMode::WorldAdd);
    // The new scales are collected only when the turn is complete, and hits are allowed again
    // after that, so the knife cannot catch a side that is still moving.
    TakeScalesOf(squamaParent);
    isOver = false;
}

Task Cleaner::Finish() {
    // Makes ShowProgress aim for a full bar although a few scales may be left. OnUpdate keeps
    // running through the wait below, which gives the bar time to climb.
    currentSquamaCount = 0;
    co_await WaitReal(SecondsBeforeLeaving);
    // Cleared before the knife's tween, or MoveKnife would keep pulling the knife back to its
    // target.
    isLaunch = false;
    Tween::MoveY(knife, knife->Position().y + LeaveHeight, LeaveSeconds);
    DismissAll();
    VibrationInitiator::Instance().StopVibration();

    co_await WaitReal(SecondsBeforeDone);
    if (_phaseProgressBar) _phaseProgressBar->Hide();
    if (completeAction) completeAction();
}

}  // namespace FishCleaning
