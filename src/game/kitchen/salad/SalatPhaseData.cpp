/*
 * Starts the chopping phase of a level from the data that Read has loaded, and moves the game on
 * when the chopping is complete. Execute places and fills the new phase before launching it, and
 * Clear destroys it.
 */
#include "game/kitchen/salad/SalatPhaseData.h"

#include "game/core/inventory/SalatFood.h"
#include "game/core/order/GameCycle.h"
#include "game/core/screens/UIScreens.h"
#include "game/kitchen/dishes/ISurvDish.h"
#include "game/kitchen/salad/SalatPhase.h"

void SalatPhaseData::Execute() {
    UIScreens::Instance().GoToScreen(TypeScreen::POUR_HUD);
    phaseInstance = Instantiate(phaseSoft.Require<SalatPhase>());
    // Slices fall under this node when there is no current dish, so it is set before any chopping
    // can start.
    GameCycle::Instance().currentPhaseTransform = phaseInstance->Self();
    const ISurvDish* dish = ISurvDish::Current();
    // Without a dish, or a start position on it, the phase stays where it was instantiated.
    if (dish && dish->StartSurvPosition()) phaseInstance->Self().SetPosition(dish->StartSurvPosition()->Position());
    phaseInstance->SetSalatDesk(salatDesk);
    phaseInstance->SetFood(commonFood, rewardFood);
    phaseInstance->Launch([] { GameCycle::Instance().ToNextPhase(); });
}

void SalatPhaseData::Clear() {
    Destroy(phaseInstance);
}

void SalatPhaseData::Read(const DataReader& data) {
    data.Field("commonFood", commonFood);
    data.Field("rewardFood", rewardFood);
    data.Field("salatDesk", salatDesk);
}
