/*
 * Runs a round in which the player takes a shaker and dips it over one roll piece after another. A
 * press goes from InputCheck through Pick to Take or Dip; the dip's tween ends in Burst, whose
 * Spawn raises OnSpawned, and UpFlavoring then moves to the next piece or finishes. The pieces
 * must be added before the first shaker is taken, as every target comes from slicedRolls. The flag
 * isSprinkling bars new picks while a dip, or the rise to another, is under way.
 */
#include "game/toppings/spice/Flavoring.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "game/core/controls/InputHandler.h"
#include "game/core/controls/WidgetTutorial.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/order/GameCycle.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/toppings/pour/ToppingTips.h"
#include "game/toppings/spice/RewardSpice.h"
#include "game/toppings/spice/SpawnSprinkles.h"
#include "game/toppings/spice/SprinklingPhase.h"

namespace {

constexpr float HoverHeight = 8, DipHeight = 7;
constexpr Vec3 HoverPose{60, 0, 180}, DipPose{30, 0, 180};
constexpr float HeldScale = 1.2f, SwapSeconds = 0.4f;
constexpr Vec2 HoldTipPosition{0, 500};
constexpr float SecondsToNextPhase = 1.5f;
/// The row leaves under the edge of the screen while the last spice settles.
constexpr float RowDrop = 7, RowDropSeconds = 0.4f, RowDropDelay = 0.6f;

// Marking the tips as learnt here also keeps SprinklingPhaseData::Start from showing its own tip
// in later phases.
void TeachHolding() {
    if (ToppingTips::AreLearnt()) return;
    ToppingTips::Widget().ShowTutor("Hold to Sprinkle").SetWindowPosition(HoldTipPosition);
    ToppingTips::MarkLearnt();
}

}  // namespace

void Flavoring::OnEnable() {
    InputHandler::OnDive.Subscribe(this, [this](bool isDown) { InputCheck(isDown); });
    SpawnSprinkles::OnSpawned.Subscribe(this, [this] { UpFlavoring(); });
    SprinklingPhase::OnComplete.Subscribe(this, [this] { Finish(); });
}

void Flavoring::OnDisable() {
    InputHandler::OnDive.Unsubscribe(this);
    SpawnSprinkles::OnSpawned.Unsubscribe(this);
    SprinklingPhase::OnComplete.Unsubscribe(this);
}

void Flavoring::AddRolls(const std::vector<Ref<Node>>& rolls) {
    slicedRolls.insert(slicedRolls.end(), rolls.begin(), rolls.end());
}

void Flavoring::SetFlavorings(const std::vector<Prefab<SpawnSprinkles>>& common,
                              const Prefab<SpawnSprinkles>& special) {
    for (size_t i = 0; i < common.size(); ++i) Instantiate(common[i], commonSpicesPlace.at(i));
    rewardSpice = Instantiate(special, rewardSpicePlace).Self().Add<RewardSpice>();
    starsEffect = Instantiate(starsVFX, rewardSpicePlace).SetLocalPosition(Vec3::Zero);
}

void Flavoring::SetDefaultFlavorings() {
    SetFlavorings({defaultFlavorings.at(0), defaultFlavorings.at(1)}, defaultFlavorings.at(2));
}

Task Flavoring::PrepareFlavoring() {
    co_await Until([this] { return isCompleted; });
}

void Flavoring::InputCheck(bool isDown) {
    if (isCompleted) return;
    // Recorded even during a dip, because UpFlavoring reads it at the burst to choose between
    // another dip and hovering.
    isShaking = isDown;
    if (!isDown || isSprinkling) return;
    UIScreens::Instance().GoToScreen(TypeScreen::NONE);
    Pick();
}

void Flavoring::Pick() {
    const Ray ray = Eye::Instance().MainCamera().ScreenPointToRay(Input::Pointer().position);
    // Only SpiceLayer is tested, so a press anywhere else dips the held shaker, or does nothing
    // when none is held.
    if (const auto hit = Physics::Raycast(ray, Math::Infinity, LayerMask::Of({SpiceLayer}))) {
        Log::Info("{} - Hit", hit->collider->Self().name);
        Take(hit->collider->Self().Require<SpawnSprinkles>());
    } else if (currentSpice) {
        Dip();
    }
}

void Flavoring::Take(SpawnSprinkles& spice) {
    if (&spice == currentSpice.Get()) return;
    const float seconds = currentSpice ? SwapSeconds : durationShaking;
    // The held shaker's move has to end before ReturnToStart sends that same shaker elsewhere.
    tweener.Kill();
    if (currentSpice) currentSpice->ReturnToStart(SwapSeconds);
    currentSpice = spice;

    Tween::Scale(spice, HeldScale, SwapSeconds);
    Tween::LocalRotateTo(spice, Quat::Euler(HoverPose), seconds);
    tweener = Tween::Move(spice, OverCurrentPiece(HoverHeight), seconds);
    TeachHolding();
}

void Flavoring::Dip() {
    isSprinkling = true;
    tweener.Kill();
    Tween::LocalRotateTo(currentSpice, Quat::Euler(DipPose), durationShaking);
    tweener = Tween::Move(currentSpice, OverCurrentPiece(DipHeight), durationShaking).Ease(_shakeCurve);
    tweener.OnComplete(this, [this] { Burst(); });
    VibrationInitiator::Instance().QuickVibrate();
}

void Flavoring::Burst() {
    if (_sprinklesParticlePrefab) {
        const Vec3 mouth = currentSpice->SprinklesSpawnPosition().Position();
        Instantiate(_sprinklesParticlePrefab, mouth, Quat::Identity, this).startColor = currentSpice->SprinklesColor();
    }
    // Last, because the event it raises can lead to Finish, which clears the currentSpice that the
    // puff reads.
    currentSpice->Spawn();
}

void Flavoring::UpFlavoring() {
    // The signed size matters: with no pieces the bound is -1 and the round finishes, where an
    // unsigned size would wrap. With three pieces, the burst at index 2 ends it.
    if (slicedRollId >= std::ssize(slicedRolls) - 1) {
        Finish();
        return;
    }
    ++slicedRollId;
    // The choice is made now: a finger lifted during the rise still gets one more dip, since only
    // isShaking changes then.
    isSprinkling = isShaking;
    Tween::LocalRotateTo(currentSpice, Quat::Euler(HoverPose), durationShaking);
    tweener = Tween::MoveY(currentSpice, HoverHeight, durationShaking).OnComplete(this, [this] {
        if (isSprinkling) {
            Dip();
        } else {
            tweener = Tween::Move(currentSpice, OverCurrentPiece(HoverHeight), durationShaking);
        }
    });
}

void Flavoring::Finish() {
    // Both the last burst and SprinklingPhase::OnComplete lead here; the exchange lets only the
    // first through, so the next phase is requested once.
    if (std::exchange(isCompleted, true)) return;
    tweener.Kill();
    if (currentSpice) currentSpice->ReturnToStart(SwapSeconds);
    isSprinkling = false;
    currentSpice = nullptr;
    slicedRollId = 0;
    StartTask(Leave());
}

Task Flavoring::Leave() {
    // The drop ends 0.6 + 0.4 = 1 second after the finish, inside the 1.5 seconds waited below
    // before the node is switched off.
    Tween::LocalMoveY(this, -RowDrop, RowDropSeconds).Relative().Delay(RowDropDelay).Ease(Ease::InBack);
    co_await Wait(SecondsToNextPhase);
    Self().SetActive(false);
    GameCycle::Instance().ToNextPhase();
}

Vec3 Flavoring::OverCurrentPiece(float height) const {
    // A piece's origin is on its rim, so its collider tells better where it lies.
    const Node& piece = *slicedRolls.at(slicedRollId);
    const Collider* body = piece.GetInChildren<Collider>();
    return (body && body->IsRunning() ? body->WorldBounds().Center() : piece.Position()).WithY(height);
}
