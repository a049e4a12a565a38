/*
 * Moves the rig forward and lets it sink while the player holds and rise on release. `Dive`
 * records the input, `UpdateMove` applies it and tells the roll once when it gets low and once
 * when it is back near the top, and `UpdateScale` throbs the rig for an ingredient. Until the
 * rolling tutorial has been completed, enabling the mover runs that first, which freezes time
 * until the player holds.
 */
#include "game/rolling/rig/RollMover.h"

#include "engine/platform/Input.h"
#include "game/core/controls/InputHandler.h"
#include "game/core/controls/WidgetTutorial.h"
#include "game/core/level/Runtime.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/rolling/rig/PlayerRoll.h"
#include "game/rolling/roll/Roll.h"

namespace {

constexpr float SquashHeight = 0.3f;
/// How near to the hover height the stretch plays.
constexpr float StretchMargin = 0.2f;
constexpr float TutorialDelay = 2, TutorialSlowDown = 1;

// `All` has to stay the first row: `UpdateScale` falls back on the front of the table for a kind
// that has no row.
std::vector<RollMover::ScaleSettings> DefaultScales() {
    using enum IngredientTypes;
    constexpr ABVersion B = ABVersion::B, AToD = ABVersion::A | B | ABVersion::C | ABVersion::D;
    return {
        {All, 0.35f, 0, 0.08f, AToD},     {Rice, 0.14f, 0.011f, 0.014f, AToD}, {Avocado, 0.8f, 0, 0.03f, B},
        {Cash, 0.7f, 0, 0.04f, B},        {Cheese, 0.8f, 0, 0.04f, B},         {Coins, 0.35f, 0, 0.08f, B},
        {Cucumber, 0.8f, 0, 0.06f, B},    {Diamonds, 0.2f, 0.15f, 0.02f, B},   {Foil, 0.35f, 0, 0, B},
        {Gold, 0.1f, 0, 0, B},            {Necklace, 0.35f, 0, 0.08f, B},      {Nori, 0.5f, 0.01f, 0.04f, B},
        {Octopus, 0.4f, 0.04f, 0.1f, B},  {Ruby, 0.14f, 0.011f, 0.014f, B},    {Salmon, 0.5f, 0.01f, 0.07f, B},
        {Sesame, 0.17f, 0.015f, 0.015f, B}, {Shrimp, 0.4f, 0.01f, 0.1f, B},    {Tobico, 0.14f, 0.011f, 0.014f, B},
    };
}

}  // namespace

std::vector<RollMover::ScaleSettings>& RollMover::scales = RunStatic<std::vector<ScaleSettings>>(DefaultScales());

void RollMover::OnCreate() {
    playerRoll = Self().Get<PlayerRoll>();
    defaultSpeed = moveSpeed;
}

void RollMover::OnEnable() {
    if (PlayerData::Instance().tutorials.Value().isShowedRolling) {
        ListenForDive();
    } else {
        StartTask(Tutorial());
    }
}

void RollMover::OnDisable() {
    InputHandler::OnDive.Unsubscribe(this);
    // Without this, a mover disabled during the tutorial would leave the whole game's time slowed
    // or stopped.
    if (isTutorialFreezing) EndTutorialFreeze();
}

void RollMover::OnUpdate() {
    // A release that the relay missed, as one that came after it stopped listening under the finger.
    if (IsDiving && !Input::Pointer().held) Dive(false);
}

void RollMover::ListenForDive() {
    InputHandler::OnDive.Subscribe(this, [this](bool isDiving) { Dive(isDiving); });
}

Task RollMover::Tutorial() {
    co_await WaitReal(TutorialDelay);
    // Set before the slowdown starts, so that `OnDisable` can undo one that is only partly done.
    isTutorialFreezing = true;
    // Runs in real time, since a tween on scaled time would slow itself down along with the game
    // and not reach 0.
    co_await Tween::Value(this, Time::Scale(), 0.f, TutorialSlowDown, Time::SetScale).Ease(Ease::Flash).RealTime();

    // Listening starts only now, so the hold that ends the freeze is reported after time has
    // stopped.
    ListenForDive();
    if (const auto tip = UIScreens::Instance().GetElement<WidgetTutorial>()) {
        tip->ShowTutor("tutorial_hold_to_roll").SetIsEverlasting(true);
    }
    co_await Until([this] { return IsDiving; });

    EndTutorialFreeze();
    auto& tutorials = PlayerData::Instance().tutorials;
    // Saved only after the player has held, so an interrupted tutorial plays again next time.
    tutorials.Value().isShowedRolling = true;
    tutorials.Save();
}

void RollMover::EndTutorialFreeze() {
    isTutorialFreezing = false;
    // Time is restored first and does not depend on the screens, which may not exist at this
    // point.
    Time::SetScale(Runtime::defaultTimeScale);
    const UIScreens* screens = UIScreens::Existing();
    if (const auto tip = screens ? screens->GetElement<WidgetTutorial>() : nullptr) tip->StopTutoral(false);
}

// Clears only the mark of the end now being headed for, so each dive can squash the roll once and
// each release can stretch it once.
void RollMover::Dive(bool isDiving) {
    IsDiving = isDiving;
    (isDiving ? touchDown : touchUp) = false;
}

float RollMover::MaxHeightLevel() const {
    return playerRoll ? playerRoll->MaxHeightPosition() : 1;
}

Vec3 RollMover::GetDestination(bool isOnDeck) const {
    const Vec3 position = Self().Position();
    // On a deck, a speed of 10 and an influence of 0.3 leave 7 units a second.
    const float brake = isOnDeck ? moveSpeed * deckInfluanceSpeed : 0;
    // `MoveTowards` stops at its target, so the height does not pass either level, however long
    // the frame.
    const float height = IsDiving ? Math::MoveTowards(position.y, MinHeightLevel, diveSpeed * Time::Delta())
                                  : Math::MoveTowards(position.y, MaxHeightLevel(), restSpeed * Time::Delta());
    return position.WithY(height) + Vec3::Forward * ((moveSpeed - brake) * Time::Delta());
}

void RollMover::UpdateMove(bool isOnDeck) {
    // A sliced roll, or none at all, holds the rig where it is.
    if (!playerRoll || !playerRoll->Roll || playerRoll->Roll->IsSiliced) return;
    const float height = Self().SetPosition(GetDestination(isOnDeck)).Position().y;
    if (height < SquashHeight && !touchDown) {
        playerRoll->Roll->OnTouchYMin();
        touchDown = true;
    }
    // With a hover height of 1, this plays above 0.8, before the rig has fully risen.
    if (height > MaxHeightLevel() - StretchMargin && !touchUp) {
        playerRoll->Roll->OnTouchYMax();
        touchUp = true;
        // Lets the next ingredient start a punch even though the last may still be running;
        // `ScalingRoll` then kills the older one.
        _isScaling = false;
    }
}

void RollMover::UpdateScale(IngredientTypes ingredientType) {
    // Ingredients that arrive during a punch are dropped, not queued.
    if (_isScaling) return;
    const auto row = std::ranges::find(scales, ingredientType, &ScaleSettings::type);
    const ScaleSettings& punch = row != scales.end() ? *row : scales.front();
    StartTask(ScalingRoll(punch.duration, punch.xForce, punch.yForce));
}

Task RollMover::ScalingRoll(float duration, float xForce, float yForce) {
    _isScaling = true;
    scaleTweener.Kill();
    // The z force is 0, so the throb leaves the scale along the track alone.
    scaleTweener = Tween::PunchScale(this, {xForce, yForce, 0}, duration, 0, 1);
    co_await scaleTweener;
    // A newer punch has cut this one short, and ends the throb in its place.
    if (scaleTweener.IsActive()) co_return;
    // A punch that was cut off can leave the scale partway, so it is put back to exactly 1.
    Self().SetLocalScale(1);
    _isScaling = false;
}
