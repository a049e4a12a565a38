#pragma once

#include "game/core/Singleton.h"

class FocusContainer;

/// The city tutorial: it dims the city, lights the player's restaurant and sends the player to the league table.
/// It lives on the city, and goes with it.
class RestaurantObjectFocuser : public Singleton<RestaurantObjectFocuser> {
public:
    /// Does nothing unless this is the tutorial's level and it is still unseen.
    void StartWorldTutorial();
    void ContinueTutorialAfterLeaderBoard();
    /// Drops the tutorial, wherever it is, and lets the cars run again.
    void Cancel();
    /// Dims only the groups that are marked for it.
    void HideNeedObjects();

    static inline bool& isInTutorialProcess = RunStatic<bool>(false);

    /// The first holds the player's restaurant.
    std::vector<Ref<FocusContainer>> _focusContainer;

protected:
    void Setup() override {}

private:
    Task Opening();
    Task Closing();
    void DimAll();
    void Restore(bool immediatly);
};
