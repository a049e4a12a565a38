/*
 * Turns vertical drags into grating strokes. MovePoint shifts the pointer within its stroke,
 * movingPoint chases the pointer at a limited speed, and the food chases movingPoint. The distance
 * the food covers is fed to the cut on the way down and counted into grating steps, which the
 * phase adds to its bar. All of this waits for hasFood, which the base class sets on arrival.
 */
#include "game/kitchen/grating/Grater.h"

#include "game/core/audio/Sounds.h"
#include "game/core/controls/InputHandler.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/kitchen/grating/RubbingPhase.h"
#include "game/kitchen/grating/WidgetTutorialRubbing.h"

namespace {

/// The food is being pulled down when the pointer is this far below it.
constexpr float LeastPull = 0.05f;
constexpr float LeastRattlingMove = 0.01f;
constexpr int ConstantRattle = 10;
constexpr float StraighteningSeconds = 0.5f;

}  // namespace

void Grater::OnEnable() {
    InputHandler::OnDragEvent.Subscribe(this, [this](const PointerEvent& drag) { MovePoint(drag); });
}

void Grater::OnDisable() {
    InputHandler::OnDragEvent.Unsubscribe(this);
}

Rubbing::Food& Grater::Food() const {
    return food->Self().Require<Rubbing::Food>();
}

void Grater::SetFood(Node& newFood) {
    _lastTimeTutorial = Time::Now();
    // The stroke starts at its upper end, and the base class flies the food to this point.
    SetPointer(movingDistance / 2);
    FoodStand::SetFood(newFood);
}

void Grater::OnFoodPlaced() {
    // A tween still running would go on turning the pivot while Lean sets its rotation.
    straightening.Complete();
    // Starting at the pointer keeps the food from being pulled before the first drag.
    movingPoint = pointer->Position();
    deltaPos = 0;
    startDistance = Vec3::Distance(movingPoint, graterPivot->Position());
}

Node* Grater::ReturnFood() {
    Straighten();
    return FoodStand::ReturnFood();
}

void Grater::MovePoint(const PointerEvent& pointerEventData) {
    if (!hasFood) return;
    _lastTimeTutorial = Time::Now();
    pointer->Translate(pointer->Up() * (pointerEventData.delta.y * Time::Delta()));
    // The move ran along the parent's z, so clamping that one coordinate keeps the pointer within
    // the stroke: from -2.15 to 2.15 for a length of 4.3.
    SetPointer(pointer->LocalPosition().z);
}

void Grater::SetPointer(float z) {
    pointer->SetLocalPosition(pointer->LocalPosition().WithZ(Math::Clamp(z, -movingDistance / 2, movingDistance / 2)));
}

bool Grater::IsStrokingDown() const {
    return movingPoint.y - pointer->Position().y > LeastPull;
}

void Grater::OnUpdate() {
    // The idle time starts to count only once the tutorial is hidden.
    if (_isTutorialActivated) _lastTimeTutorial = Time::Now();
    if (!hasFood || Time::Delta() == 0) return;

    const bool isGrating = IsStrokingDown();
    movingPoint =
        Vec3::MoveTowards(movingPoint, pointer->Position(), (isGrating ? DownSpeed : UpSpeed) * Time::Delta());
    // Grate runs before FollowPointer, so it works with the distance covered in the previous step.
    if (isGrating) Grate();
    FollowPointer();
    if (food->IsRubbed()) {
        hasFood = false;
        Straighten();
        food->Self().SetActive(false);
        // Leaving here keeps Lean from overwriting the straightening that has just begun.
        return;
    }
    Rattle();
    Lean();
    if (Time::Now() - _lastTimeTutorial > _delayBetweenTutorials) ShowTutorial();
}

void Grater::Grate() {
    Food().MoveModelToPlane(cutSpeed * deltaPos * food->CutSpeedMultiplier());
    const float stepLength = Food().DistanceToGeneratePieces();
    distanceCounter += deltaPos;
    if (distanceCounter < stepLength * distanceToGenerateMultiplier) return;
    // With a step length of 0.1 and a multiplier of 1, a distance of 0.25 gives two steps and
    // carries 0.05 over. A larger multiplier holds the steps back and releases them in bursts.
    const int steps = int(distanceCounter / stepLength);
    distanceCounter -= float(steps) * stepLength;
    // Each step adds to the bar, but the food's own timer lets at most one of them shed a piece.
    for (int i = 0; i < steps; ++i) Rubb();
}

void Grater::FollowPointer() {
    const Vec3 prewPos = food->Self().Position();
    const Vec3 position = Vec3::Lerp(prewPos, movingPoint, moveSmooth * Time::Delta());
    food->Self().SetPosition(position);
    deltaPos = Vec3::Distance(prewPos, position);
}

void Grater::Rattle() {
    // The upper bound is exclusive: a frequency of 10 draws from Int(0, 1) and rattles each time,
    // while 5 draws from Int(0, 6), one time in six.
    const bool rattles = IsStrokingDown() && deltaPos > LeastRattlingMove &&
                         Random().Int(0, ConstantRattle + 1 - vibrationFrequency) == 0;
    const float yaw = rattles ? Random().Range(-vibrationAmplitude, vibrationAmplitude) : 0;
    // The rotation is built anew from foodPos, so the yaws do not add up.
    food->Self().SetRotation(foodPos->Rotation() * Quat::Euler(0, yaw, 0));
}

void Grater::Lean() {
    // The grater is upright at the distance measured on arrival. If that was 2 and is now 3.5, a
    // tilt of 1 gives 1.5 degrees.
    const float degrees = (Vec3::Distance(food->Self().Position(), graterPivot->Position()) - startDistance) * tilt;
    graterPivot->SetLocalRotation(startGraterPivotLocalRot * Quat::Euler(degrees, 0, 0));
}

void Grater::Straighten() {
    straightening = Tween::LocalRotateTo(graterPivot, startGraterPivotLocalRot, StraighteningSeconds);
}

void Grater::Rubb() {
    auto& tutorials = PlayerData::Instance().tutorials;
    if (!std::exchange(tutorials.Value().isShowedRubbing, true)) tutorials.Save();
    HideTutorial();
    VibrationInitiator::Instance().VibrateByType(food->HapticType());
    Sounds::Play(&Sounds::grateFood);
    Food().GeneratePieces(typeOfPieces);
    // Without a RubbingPhase above it the grater still works, but nothing is scored.
    if (auto* phase = Self().GetInParents<RubbingPhase>()) phase->AddRubbingAmount(oneRubbingAmount);
}

void Grater::ShowTutorial() {
    if (std::exchange(_isTutorialActivated, true)) return;
    UIScreens::Instance().GetElement<WidgetTutorialRubbing>()->Show(false);
}

void Grater::HideTutorial() {
    if (!std::exchange(_isTutorialActivated, false)) return;
    UIScreens::Instance().GetElement<WidgetTutorialRubbing>()->Hide(false);
}
