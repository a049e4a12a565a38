/*
 * Leads through the extra upgrade tutorial step by step. The first scenario opens it from the
 * start screen and, in the room, passes on to the second, which shows it, hides it after the
 * upgrade and marks it as seen. Every step tests its conditions anew.
 */
#include "game/idle/tutorials/IdleUpgradesScenario.h"

#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/idle/ambience/RoomCars.h"
#include "game/idle/camera/RoomCameraMover.h"
#include "game/idle/common/IdleSave.h"
#include "game/idle/progress/IdleProgress.h"
#include "game/idle/room/RoomShower.h"
#include "game/idle/tutorials/ScenarioChecker.h"
#include "game/screens/start/ScreenStartGame.h"

namespace {

constexpr int FewUpgrades = 3;

/// Negative before the tutorial's level.
int LevelsPastTutorial() {
    return PlayerData::Instance().usualLevel - MoxKit::gameConfig().extra_tutorial_level_if_no_upgrades;
}

}  // namespace

bool IdleUpgradesScenario::IsExecutable() const {
    // Only on the very level of the tutorial. The second scenario leaves out the upgrade count,
    // since the upgrade bought in it could raise 3 to 4 and block the remaining steps.
    return IdleProgress::CurrentUpdatesCount() <= FewUpgrades && LevelsPastTutorial() == 0 &&
           !IdleSave::Tutorials().isShowedIdleExtraUpgradeTutorial;
}

void IdleUpgradesScenario::OnExecute(int step) const {
    if (step == OnStartScreen) {
        UIScreens::Instance().GetElement<ScreenStartGame>()->StartExtraIdleTutorial();
    } else if (step == InRoom) {
        ScenarioChecker::Instance().CheckForScenario(IdleFinishUpgradesScenario(IdleFinishUpgradesScenario::Begin));
    }
}

bool IdleFinishUpgradesScenario::IsExecutable() const {
    return LevelsPastTutorial() >= 0 && !IdleSave::Tutorials().isShowedIdleExtraUpgradeTutorial;
}

void IdleFinishUpgradesScenario::OnExecute(int step) const {
    if (step == Upgraded) return RoomShower::Instance().HideExtraTutorial();
    // Camera and cars stand still from `Begin` until `End`; `Upgraded` has returned above and
    // leaves them so.
    RoomCameraMover::IsEnabled = RoomCars::isEnabled = step != Begin;
    if (step == Begin) {
        RoomShower::Instance().ShowExtraTutorial();
    } else {
        IdleSave::MarkSeen(&SaveRecords::Tutorals::isShowedIdleExtraUpgradeTutorial);
    }
}
