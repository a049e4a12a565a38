/*
 * Runs the city tutorial in two halves. Opening dims the city, lights the first group and stops at
 * the text about the league; Closing says farewell after ContinueTutorialAfterLeaderBoard is
 * called. Cancel can break in at any point, and both it and Closing end in Restore, which undoes
 * the dimming, the texts and the stopped cars.
 */
#include "game/idle/city/RestaurantObjectFocuser.h"

#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/idle/ambience/RoomCars.h"
#include "game/idle/city/BigCityUITutorial.h"
#include "game/idle/city/ScreenCity.h"
#include "game/idle/common/IdleSave.h"
#include "game/idle/tutorials/FocusContainer.h"
#include "game/idle/tutorials/WaitOrTap.h"

namespace {

constexpr int TutorialLevel = 9;

// The values index the tutorial's list of texts, so both must keep the same order.
enum TextStep { Welcome, YourRestaurant, OpenTheLeague, Farewell };

BigCityUITutorial& Texts() {
    return *UIScreens::Instance().GetElement<ScreenCity>()->CityTutorial();
}

}  // namespace

void RestaurantObjectFocuser::StartWorldTutorial() {
    if (PlayerData::Instance().usualLevel == TutorialLevel && !IdleSave::Tutorials().isShowedWorldTutorial)
        StartTask(Opening());
}

Task RestaurantObjectFocuser::Opening() {
    RoomCars::isEnabled = false;
    isInTutorialProcess = true;
    for (const Ref<FocusContainer>& group : _focusContainer) group->InitializeRenderes();
    DimAll();
    Texts().ActivateStep(Welcome, false);
    co_await WaitOrTap(2);

    _focusContainer.at(0)->ShowObjects(false);
    Texts().ActivateStep(YourRestaurant, false);
    co_await WaitOrTap(3);

    DimAll();
    // The task ends here with isInTutorialProcess still true; only the continuation or Cancel
    // clears it.
    Texts().ActivateStep(OpenTheLeague, false);
}

void RestaurantObjectFocuser::ContinueTutorialAfterLeaderBoard() {
    if (IdleSave::Tutorials().isShowedWorldTutorial) return;
    // An Opening still waiting would otherwise dim the city again and replace the farewell text.
    StopTasks();
    StartTask(Closing());
    // Saved while Closing still plays, so leaving during the farewell does not bring the tutorial
    // back.
    IdleSave::MarkSeen(&SaveRecords::Tutorals::isShowedWorldTutorial);
    isInTutorialProcess = false;
}

Task RestaurantObjectFocuser::Closing() {
    co_await WaitOrTap(0.25f);
    Texts().ActivateStep(Farewell, false);
    co_await WaitOrTap(2);
    Restore(false);
}

// Does not mark the tutorial as seen, so it can open again on the next visit. The texts and the
// cars' switch are not part of the city, so they must be reset before it goes.
void RestaurantObjectFocuser::Cancel() {
    StopTasks();
    isInTutorialProcess = false;
    Restore(true);
}

void RestaurantObjectFocuser::DimAll() {
    for (const Ref<FocusContainer>& group : _focusContainer) group->HideObjects(false, true);
}

void RestaurantObjectFocuser::Restore(bool immediatly) {
    for (const Ref<FocusContainer>& group : _focusContainer) group->ShowObjects(immediatly);
    Texts().HideAllSteps(immediatly);
    RoomCars::isEnabled = true;
}

void RestaurantObjectFocuser::HideNeedObjects() {
    for (const Ref<FocusContainer>& group : _focusContainer) {
        // Prepared here as well, since Opening may not have run.
        group->InitializeRenderes();
        group->HideObjects(false, false);
    }
}
