/*
 * Sets up one round of grating: shows the HUD, instantiates the phase and gives it its tools and
 * food before launching it. The callback given to Launch is what moves the game cycle on.
 */
#include "game/kitchen/grating/RubbingPhaseData.h"

#include "game/core/inventory/DrapedFood.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/GameStash.h"
#include "game/core/screens/UIScreens.h"
#include "game/kitchen/grating/RubbingPhase.h"

void RubbingPhaseData::Execute() {
    UIScreens::Instance().GoToScreen(TypeScreen::POUR_HUD);
    phaseInstance = Instantiate(phaseSoft.Require<RubbingPhase>());
    GameCycle::Instance().currentPhaseTransform = phaseInstance->Self();
    // Without a finished dish in the stash, the phase stays where it was instantiated.
    if (GameStash::FinishDish) phaseInstance->Self().SetPosition(GameStash::FinishDish->Position());
    phaseInstance->SetGrater(grater);
    phaseInstance->SetFood(commonFood, rewardFood);
    phaseInstance->Launch([] { GameCycle::Instance().ToNextPhase(); });
}

void RubbingPhaseData::Clear() {
    Destroy(phaseInstance);
}

void RubbingPhaseData::Read(const DataReader& data) {
    data.Field("commonFood", commonFood);
    data.Field("rewardFood", rewardFood);
    data.Field("grater", grater);
}
