/*
 * Starts the topping mini-game as one step of the game cycle, or moves straight on when its
 * mechanic is not owned. Execute places the instance, fills its box and launches it, and the
 * finished phase then advances the cycle through OnComplete.
 */
#include "game/toppings/dispensing/ToppingPhaseData.h"

#include "game/core/order/GameCycle.h"
#include "game/core/screens/UIScreens.h"
#include "game/kitchen/dishes/ISurvDish.h"

void ToppingPhaseData::Execute() {
    const auto& phase = phaseSoft.Require<ToppingPhase>();
    if (!Database::Instance().IsOwned(phase.MechanicItem())) {
        OnComplete();
        return;
    }

    UIScreens::Instance().GoToScreen(TypeScreen::POUR_HUD);
    phaseInstance = Instantiate(phase);
    GameCycle::Instance().currentPhaseTransform = phaseInstance->Self();
    if (const ISurvDish* dish = ISurvDish::Current(); dish && dish->StartSurvPosition()) {
        phaseInstance->Self().SetPosition(dish->StartSurvPosition()->Position());
    }
    phaseInstance->SetDecorators(commonDecorators, rewardDecorator);
    phaseInstance->Launch(OnComplete);
}

void ToppingPhaseData::Clear() {
    // Abandon comes before the destruction because the box hangs under the eye and would not go
    // with the instance.
    if (phaseInstance) phaseInstance->Abandon();
    Destroy(std::exchange(phaseInstance, nullptr));
}

void ToppingPhaseData::OnComplete() {
    GameCycle::Instance().ToNextPhase();
}
