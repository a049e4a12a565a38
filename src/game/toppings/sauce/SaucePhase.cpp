/*
 * Registers the phase as an order result and reads its score from the shared decorating-rate
 * widget.
 */
#include "game/toppings/sauce/SaucePhase.h"

#include "game/core/order/OrderMediator.h"
#include "game/core/screens/UIScreens.h"
#include "game/toppings/pour/WidgetDecoratingRate.h"

void SaucePhase::OnStart() {
    OrderMediator::Add(*this);
}

int SaucePhase::GetResult() {
    return UIScreens::Instance().GetElement<WidgetDecoratingRate>()->Result();
}
