/*
 * Picks one of three result screens by the configuration, fills it with the order's phases, and
 * passes showing and hiding on to it. Both paths select first, so `currentOrderScreen` is set
 * before they use it; the forwarding methods in the class need one of them to have run.
 */
#include "game/screens/result/ScreenOrderCompletion.h"

#include "game/core/controls/CustomButton.h"
#include "game/core/order/OrderMediator.h"
#include "game/screens/services/MoxPromoManager.h"
#include "game/screens/services/PromoCanvas.h"
#include "sdk/MoxKit.h"

void ScreenOrderCompletion::Show(bool immediately) {
    SelectOrderScreen();
    MoxPromoManager::Show();
    // Must precede the chosen screen's `Show`, which computes the money from these rows.
    SetupOrdersIcons();
    Self().SetActive(true);
    currentOrderScreen->Show(immediately);
}

void ScreenOrderCompletion::Hide(bool immediately) {
    MoxPromoManager::Hide();
    SelectOrderScreen();
    currentOrderScreen->Hide(immediately);
}

void ScreenOrderCompletion::SelectOrderScreen() {
    const std::array screenOrders{screenOrderCompletionDefault, screenOrderCompletionVarnel,
                                  screenOrderCompletionVarnelGift};
    const int wanted = MoxKit::gameConfig().ads_active_varnel_reward;
    // A value outside 0 to 2, such as -1 or 3, falls back to the default screen.
    const int variant = wanted >= 0 && wanted < std::ssize(screenOrders) ? wanted : 0;
    // The array's index doubles as the enum's value, so the two orders must agree.
    OrderMediator::typeOrderScreen = OrderMediator::TypeOrderScreen(variant);
    currentOrderScreen = screenOrders[variant];
    for (const auto& screen : screenOrders) {
        if (screen != currentOrderScreen) screen->Hide(true);
    }
}

void ScreenOrderCompletion::SetupOrdersIcons() {
    // Rows are added to those already there, so `Clear` has to run between two orders.
    for (IOrder& order : OrderMediator::orders) currentOrderScreen->AddPhaseToScreen(order);
    OrderMediator::result = currentOrderScreen->GetOrderCompleteResult();
}

void ScreenOrderCompletion::ActivatePromo() {
    _promoButton->Self().SetActive(true);
    PromoActivator& promos = PromoActivator::Instance();
    if (const Ref<PromoCanvas> finish = promos.FinishPromo()) finish->Show();
    promos.ClearList();
}
