/*
 * Registers itself with the order when it starts, and reads its score from the rate widget on
 * demand.
 */
#include "game/kitchen/grating/RubbingOrder.h"

#include "game/core/order/OrderMediator.h"
#include "game/core/screens/UIScreens.h"
#include "game/toppings/pour/WidgetDecoratingRate.h"

int RubbingOrder::GetResult() {
    return UIScreens::Instance().GetElement<WidgetDecoratingRate>()->Result();
}

void RubbingOrder::OnStart() {
    OrderMediator::Add(*this);
}
