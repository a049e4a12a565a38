/*
 * Brings up the city's buttons and, after a pause, the league climb if one is due. The league
 * button is wired here, while City wires the back button.
 */
#include "game/idle/city/ScreenCity.h"

#include "game/core/screens/UIScreens.h"
#include "game/idle/city/City.h"
#include "game/idle/common/IdleSave.h"
#include "game/progression/league/LeaderBoardSystem.h"
#include "game/progression/league/WidgetLeaderBoard.h"

namespace {

bool IsClimbDue() {
    return LeaderBoardSystem::Instance().IsPlayerLevelUpgraded() && IdleSave::Tutorials().isShowedWorldTutorial;
}

}  // namespace

void ScreenCity::OnStart() {
    LeaderButton().OnClickAction = [] { City::Instance().OpenLeague(); };
}

void ScreenCity::Show(bool immediately) {
    Self().SetActive(true);
    if (immediately) return;
    for (const Ref<CustomButton>& button : {_backButton, _leaderButton}) {
        // Both buttons stay hidden when a climb is due, until Showing activates them after
        // starting it.
        button->Self().SetLocalScale(0).SetActive(!IsClimbDue());
        Tween::Scale(button, 1, 0.3f);
    }
    StartTask(Showing());
}

Task ScreenCity::Showing() {
    co_await NextFrame();
    co_await Wait(2);
    // The flight in ends 0.3 seconds after it puts this screen up, so a flight found now is the
    // one back.
    if (City::Instance().IsInTransfering()) co_return;
    if (IsClimbDue()) UIScreens::Instance().GetElement<WidgetLeaderBoard>()->ShowLeaderBoardProgress();
    _backButton->Active();
    if (IdleSave::Tutorials().isShowedWorldTutorial) _leaderButton->Active();
}
