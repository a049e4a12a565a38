/*
 * Connects the restaurant's earnings to the wallet widget: it adds money to the save, builds the
 * coin flight and animates the labels. Counting up only changes what is displayed, so the gain has
 * to be in the balance beforehand.
 */
#include "game/idle/common/WalletLink.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/progression/wallet/WidgetWallet.h"

namespace WalletLink {
namespace {

/// The balance is read afresh at each step, so that what is earned or spent meanwhile shows too.
Tween CountUp(UiText& label, PlayerPrefsData<int> PlayerData::* balance, int gained, float duration, float delay) {
    const auto show = [&label, balance](float toCome) {
        // With 500 saved and 100 gained, the label starts at 400, shows 450 when 50 are still to
        // come and ends at 500. Spending meanwhile could push the result below zero, hence the
        // floor.
        label.SetText(std::to_string(std::max(PlayerData::Instance().*balance - int(toCome), 0)));
    };
    // Sets the starting amount now, or the label would show the full balance during the delay.
    show(float(gained));
    return Tween::Value(label, float(gained), 0.f, duration, show).Delay(delay);
}

}  // namespace

WidgetWallet& Widget() {
    return *UIScreens::Instance().GetElement<WidgetWallet>();
}

Vec3 MoneyIconPosition() {
    return Widget()._moneyImageTransform->Self().Position();
}

void AddMoney(int amount) {
    auto& money = PlayerData::Instance().money;
    money.SetValue(money + amount);
}

IconFlight CoinFlight(const Prefab<MoneyParticlePart>& coin, Node& parent, Vec3 from, int count, float delay) {
    // The target is fixed when the flight is made, while the widget is looked up anew at each
    // arrival.
    return {coin, parent, from, MoneyIconPosition(), count, delay, [] { Widget().MoneyPunch(); }};
}

Tween CountMoneyUp(int gained, float duration, float delay) {
    return CountUp(*Widget().moneyCountText, &PlayerData::money, gained, duration, delay);
}

Tween CountCrystalsUp(int gained, float duration, float delay) {
    return CountUp(*Widget().crystalsCountText, &PlayerData::crystals, gained, duration, delay);
}

}  // namespace WalletLink
