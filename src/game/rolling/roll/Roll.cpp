/*
 * Runs a roll step by step: it looks for a sheet under the roll, winds it on, lets it go, has the
 * rig move, and then deals with obstacles. Winding changes the radius and the spin, from which the
 * root, the backing and the bounds are set anew. The step does nothing until `Setup` has supplied
 * a player with a mover, and stops once the roll is sliced. The sums over sheets and obstacles at
 * the end tell what has been taken up so far.
 */
#include "game/rolling/roll/Roll.h"

#include "game/rolling/boost/XSystem.h"
#include "game/rolling/hazards/ComplexRollingObject.h"
#include "game/rolling/rig/CameraTarget.h"
#include "game/rolling/rig/PlayerRoll.h"
#include "game/rolling/rig/RollMover.h"
#include "game/rolling/roll/Ingradient.h"
#include "game/rolling/sheets/ComplexSurface.h"
#include "game/rolling/track/LevelObject.h"
#include "game/rolling/track/RollingPhaseData.h"

namespace {

constexpr float DeckHeight = 0.1f;
constexpr float BoundsWidth = 3.5f;

bool Holds(const std::vector<Ref<ComplexRollingObject>>& list, const Ref<ComplexRollingObject>& obstacle) {
    return std::ranges::find(list, obstacle) != list.end();
}

}  // namespace

void Roll::OnCreate() {
    // The bare radius holds until a filling brings its own.
    CalculatedRadius = baseRadius;
    StopEmissionAll();
}

void Roll::Setup(PlayerRoll& playerRoll) {
    Self().SetParent(playerRoll.Self());
    // The rig may be in the middle of a punch, which must not stay in the roll's own scale.
    Self().SetRotation({}).SetLocalScale(1);
    player = playerRoll;
    _colorChanged = false;
    UpdateRoot();
}

// To be called before any sheet is wound, since it sets the radius back to that of the bare
// filling.
void Roll::SetIngradient(const Node& filling) {
    innerIngradient = Instantiate(filling).Require<Ingradient>();
    innerIngradient->Setup(*this);
    baseRadius = CalculatedRadius = innerIngradient->Radius();
}

// The bounds come last, from the final radius of this step. The obstacle tests within `UpdateRoll`
// therefore work with the bounds of the step before.
void Roll::OnUpdate() {
    UpdateRoll();
    UpdateBounds();
}

void Roll::UpdateRoll() {
    if (IsSiliced || !player || !player->Mover()) return;
    RollMover& mover = *player->Mover();
    UpdateRoot();
    if (!hoverSurface) {
        hoverSurface = GetHoverSurface();
        // This makes `rollSurface`, so the winding below begins in the same step in which the
        // sheet is found.
        if (hoverSurface) StartRoll(*hoverSurface);
    }
    if (hoverSurface && rollSurface) {
        // The last step was travelled on the sheet, also when it took the roll past the end or the finger has been
        // lifted since: it is wound before the sheet is let go.
        WindOn();
        if (!mover.IsDiving || !hoverSurface->ExitContains(Self().Position())) {
            EndRoll(*hoverSurface);
            hoverSurface = nullptr;
        }
    }
    // At a gate two rolls run for a moment; only the newer one drives the rig.
    if (player->Roll.Get() == this) mover.UpdateMove(IsOnDeck() && !IsCollectSurafceNow);
    RunOverObstacles();
    // The skid shows only while the roll is pressed onto the bare table, not while it hovers or
    // takes up a sheet.
    EmissionBreak(mover.IsDiving && IsOnDeck() && !IsCollectSurafceNow);
    LeaveObstacle();
}

void Roll::UpdateRoot() {
    // Raised by the radius and one layer, the root leaves the roll's origin at its lowest point
    // however thick it grows.
    root->SetLocalPosition(Vec3::Up * (CalculatedRadius + LayerThickness()));
    root->SetLocalRotation(Quat::AngleAxis(calculatedAngle + additveAngle, Vec3::Right));
    // The backing has radius 1, so the radius itself is its scale; x stays, as the roll does not
    // grow in width.
    backing->SetLocalScale({1, CalculatedRadius, CalculatedRadius});
}

void Roll::UpdateBounds() {
    Bounds = ::Bounds::FromCenter(root->Position(), {BoundsWidth, 2 * CalculatedRadius, 2 * CalculatedRadius});
}

// Spins the roll over the obstacles that it overlaps. `previousPosition` is shared by them all:
// once one has used up the advance, a second in the same step adds none, so the same distance is
// not counted twice.
void Roll::RunOverObstacles() {
    for (const Ref<ComplexRollingObject>& obstacle : LevelObject->Objects) {
        if (!obstacle || !obstacle->Intersects(Bounds)) continue;
        const Vec3 position = Self().Position();
        if (!Holds(currentObjects, obstacle)) {
            currentObjects.push_back(obstacle);
            // On first contact the distance starts from here, or the way travelled since the last
            // obstacle or sheet would be added as spin.
            previousPosition = position;
        }
        if (obstacle->Evaluate(*this)) {
            // Distance over circumference gives turns: at a radius of 0.25, an advance of 0.5 is
            // 0.5 / 1.571, or about 115 degrees.
            additveAngle += (position.z - previousPosition.z) / (Math::Tau * CalculatedRadius) * 360;
            previousPosition = position;
        }
        // An obstacle stays overlapped for many steps, so the list makes sure that it is charged
        // once.
        if (obstacle->IsRolled && !Holds(rolledObjects, obstacle)) PickUp(*obstacle);
    }
}

void Roll::PickUp(ComplexRollingObject& obstacle) {
    rolledObjects.emplace_back(obstacle);
    player->CameraFollower().Noise();
    XSystem->Deplete();
    // The bad effect is in hundredths of a star and cannot cost more than is left: an effect of 20
    // costs 0.2, but 0.15 when only that much remains. The clamp below keeps a negative result
    // from turning into a gain.
    const float penalty = Math::Min(obstacle.BadEffect() * 0.01f, LevelObject->GetResultStars());
    LevelObject->AddBadInfluence(Math::Max(penalty, 0));
}

// Forgets at most one obstacle a step, either gone or no longer touched; others that were left at
// the same time follow in later steps.
void Roll::LeaveObstacle() {
    const auto isLeft = [this](const auto& obstacle) { return !obstacle || !obstacle->Intersects(Bounds); };
    const auto left = std::ranges::find_if(currentObjects, isLeft);
    if (left != currentObjects.end()) currentObjects.erase(left);
}

float Roll::MoveSpeed() const {
    return RollMover::moveSpeed;
}

void Roll::SetMoveSpeed(float speed) {
    // The speed is static in `RollMover`, so a change made through one roll holds for them all.
    RollMover::moveSpeed = speed;
}

bool Roll::IsOnDeck() const {
    return Self().Position().y < DeckHeight;
}

Color Roll::EndRollColor() const {
    // A bonus roll has its own colour only until `SetEndRollColor` is first called; `Setup` makes
    // it bare again.
    const bool isBareBonusRoll = !_colorChanged && player && player->RollingPhaseData().IsBonus();
    return isBareBonusRoll ? _bonusEndColor : _endRollColor;
}

void Roll::SetEndRollColor(Color color) {
    _endRollColor = color;
    _colorChanged = true;
}

float Roll::SumOverSheets(const std::function<float(const ComplexSurface&)>& length) const {
    // The sheet being wound counts along with the finished ones, so the sums grow during the
    // rolling.
    float sum = rollSurface ? length(*rollSurface) : 0;
    for (const Ref<ComplexSurface>& sheet : rolledSurfaces) {
        if (sheet) sum += length(*sheet);
    }
    return sum;
}

float Roll::TotalLenghtGoodSurfaces() const {
    return SumOverSheets([](const ComplexSurface& sheet) { return sheet.IsBad() ? 0 : sheet.Lenght(); });
}

float Roll::TotalLenghtBadSurfaces() const {
    float sum = SumOverSheets([](const ComplexSurface& sheet) { return sheet.IsBad() ? sheet.Lenght() : 0; });
    for (const Ref<ComplexRollingObject>& obstacle : rolledObjects) {
        if (obstacle) sum += obstacle->DepleteLenght();
    }
    return sum;
}

float Roll::GetLengthRollingSurface(IngredientTypes type) const {
    return SumOverSheets(
        [type](const ComplexSurface& sheet) { return sheet.IngredientType() == type ? sheet.RollLength() : 0; });
}

void Roll::Dispose() {
    for (const Ref<ComplexSurface>& sheet : rolledSurfaces) {
        if (sheet) sheet->Dispose();
    }
}
