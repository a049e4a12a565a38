/*
 * Entry points of the toppings feature. One registers phase data, console settings and templates;
 * the other puts the screens into the scene. Templates are looked up by path, so registration has
 * to come before anything instantiates them.
 */
#include "content/toppings/ToppingsContent.h"

#include "content/toppings/Serving.h"
#include "content/toppings/ToppingPhases.h"
#include "content/toppings/ToppingScreens.h"
#include "content/toppings/plates/Plates.h"
#include "content/toppings/sauces/Sauces.h"
#include "content/toppings/shakers/Shakers.h"
#include "game/toppings/plates/PlateSwitchPhaseData.h"
#include "game/toppings/plates/PlateSwitcherSettings.h"
#include "game/toppings/sauce/SaucePhaseData.h"
#include "game/toppings/shakers/DecorationPhaseData.h"
#include "game/toppings/spice/SprinklingPhaseData.h"

void RegisterToppingsContent() {
    GamePhase::Register<DecorationPhaseData>();
    GamePhase::Register<SaucePhaseData>();
    GamePhase::Register<SprinklingPhaseData>();
    GamePhase::Register<PlateSwitchPhaseData>();
    // The console entry takes ownership of the settings object.
    Console::Register("Game/Plate", std::make_unique<PlateSwitcherSettings>());

    RegisterShakers();
    RegisterSauces();
    RegisterPlates();
    RegisterSauceDishes();
    RegisterToppingPhases();
    RegisterToppingWidgets();
}

void AddToppingsToScene(MainScene& scene) {
    AddToppingScreens(scene);
}
