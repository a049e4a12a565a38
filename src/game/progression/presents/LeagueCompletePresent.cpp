#include "game/progression/presents/LeagueCompletePresent.h"

#include "game/core/screens/UIScreens.h"
#include "game/progression/league/ScreenLeaderBoard.h"
#include "game/progression/league/WidgetLeaderBoard.h"

void LeagueCompletePresent::ReturnToTable() {
    UIScreens::Instance().GetElement<WidgetLeaderBoard>()->Show(false);
    UIScreens::Instance().GetElement<ScreenLeaderBoard>()->SetBackButtonActive(true);
}

void LeagueCompletePresent::OnSkipped() {
    UIScreens::Instance().GoToScreen(TypeScreen::LEADER_BOARD_SCREEN);
    // The promotion shrank the window, and a screen that is current already is not shown anew.
    ReturnToTable();
}
