/*
 * Registers with the order mediator on start and, when asked for a result, reads it from the
 * decorating-rate widget.
 */
#include "game/toppings/pour/SprinklingOrder.h"

#include "game/core/order/OrderMediator.h"
#include "game/core/screens/UIScreens.h"
#include "game/toppings/pour/WidgetDecoratingRate.h"

void SprinklingOrder::OnStart() {
    OrderMediator::Add(*this);
}

int SprinklingOrder::GetResult() {
    return UIScreens::Instance().GetElement<WidgetDecoratingRate>()->Result();
}
