/*
 * Runs the rolling phase from its launch to the finish line or to an early end. `Launch` creates
 * the roll, the boost system and the order row, which the accessors and `LaunchOrder` need. From
 * then on each late update compares the roll with the track's end and feeds the progress bar.
 * Crossing the end shuts the phase down and moves the game on, while `Dismantle` does the
 * remaining shutdown if the end was not reached.
 */
#include "game/rolling/track/RollingPhase.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/GameStash.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Environment.h"
#include "game/progression/keys/KeyCollector.h"
#include "game/rolling/boost/XSystem.h"
#include "game/rolling/hud/ScreenRollGameplay.h"
#include "game/rolling/hud/WidgetXBoost.h"
#include "game/rolling/rig/PlayerRoll.h"
#include "game/rolling/rig/RollMover.h"
#include "game/rolling/track/LevelObject.h"
#include "game/rolling/track/RollOrder.h"
#include "game/screens/hud/PhaseProgressBar.h"

namespace Phases::Rolling {
namespace {

constexpr float AmbienceFade = 1;
constexpr float BarDelay = 0.3f;
constexpr float BadBorder = 0.7f;

Ref<ScreenRollGameplay> RollScreen() {
    return UIScreens::Instance().GetElement<ScreenRollGameplay>();
}

}  // namespace

PlayerRoll& RollingPhase::PlayerRoll() const {
    return *_playerRoll;
}

XSystem& RollingPhase::XSystem() const {
    return *_xSystem;
}

RollOrder& RollingPhase::RollOrder() const {
    return *_rollOrder;
}

void RollingPhase::Launch() {
    AudioManager::Instance().sfx.RollPhaseAudible(AmbienceFade);
    // A repeated launch keeps the existing roll and its completed state.
    if (!_playerRoll && !_xSystem) CreatePlayer();
    // Bonus levels show no roll screen and so get no progress bar, which is why later code tests
    // for one.
    if (Runtime::Instance().CurrentLevelData()->LevelType() != LevelData::LevelTypes::Bonus) ShowScreen();
}

void RollingPhase::CreatePlayer() {
    _playerRoll = Instantiate(playerRollPrefab, Self());
    _xSystem = Instantiate(xSystemPrefab, Self());
    // The leading `::` is needed because inside this class `RollOrder` names the accessor.
    _rollOrder = Self().Add<::RollOrder>();
    _isCompleted = false;
    // The track's score is read through this stash; while it is empty, `GetResultStars` answers 1.
    GameStash::PlayerRoll = _playerRoll;
    _xSystem->InitializeWithRoll(*_playerRoll);
}

void RollingPhase::ShowScreen() {
    RollScreen()->Show(true);
    // The bar does not exist during this delay, so updates and the finish check must do without
    // it.
    After(BarDelay, [this] {
        ActivateProgressBar(*RollScreen());
        ActivateKeysStash(*RollScreen());
    });
}

void RollingPhase::LaunchOrder(RollingPhaseData* rollingPhaseData) {
    // `Launch` must have run, since it adds the order row. Null data is ignored by the row itself.
    _rollOrder->RegisterOrder(rollingPhaseData);
}

void RollingPhase::ActivateProgressBar(ScreenRollGameplay& screen) {
    Node& anchor = screen.ProgressBarTransform();
    _phaseProgressBar = Instantiate(progressBarPrefab, anchor.Position(), anchor.Rotation(), anchor);
    _phaseProgressBar->Activate(BadBorder);
}

void RollingPhase::ActivateKeysStash(ScreenRollGameplay& screen) {
    KeyCollector::Instance().ActivateKeyStashOn(screen);
}

void RollingPhase::DeactivateKeyStash() {
    RollScreen()->DeactivateDisplayKey();
}

void RollingPhase::OnLateUpdate() {
    if (!_playerRoll) return;
    CheckForFinish();
    if (_phaseProgressBar) _phaseProgressBar->UpdatePgrogressBar(_playerRoll->CurrentRollLevelObject().GetResultStars());
}

void RollingPhase::CheckForFinish() {
    if (!_isCompleted) {
        // Only z is compared, so the roll finishes wherever it crosses the line sideways.
        if (_playerRoll->Self().Position().z < _playerRoll->CurrentRollLevelObject().EndingPoint().z) return;
        DeactivateKeyStash();
        _playerRoll->Stop();
        // Makes the shutdown and the step to the next phase happen once. It is set before
        // `ToNextPhase`, so a `Dismantle` that follows does not stop things a second time.
        _isCompleted = true;
        _xSystem->Stop();
        if (_phaseProgressBar) _phaseProgressBar->Hide();
        UIScreens::Instance().GetElement<WidgetXBoost>()->Hide(false);
        GameCycle::Instance().ToNextPhase();
    }
    AudioManager::Instance().sfx.RollPhaseInaudible(AmbienceFade);
}

void RollingPhase::Dismantle() {
    // Covers a phase left halfway, such as for a replay: key display, sound and boost are still
    // running, because `CheckForFinish` stops them only at the end of the track.
    if (_playerRoll && !_isCompleted) {
        DeactivateKeyStash();
        AudioManager::Instance().sfx.RollPhaseInaudible(AmbienceFade);
        _xSystem->Stop();
        // At once, because a replay takes the kitchen's colours as those to return to.
        Tween::CompleteAll(Environment::Instance());
    }
    // Needed after a finished run as well as a broken one, so it stands outside the test above.
    if (_playerRoll) _playerRoll->Mover()->Reset();
    Destroy(_phaseProgressBar);
    // Switches the phase off right away, without relying on when the destruction takes effect.
    Self().SetActive(false);
    Destroy(this);
}

}  // namespace Phases::Rolling
