#pragma once

#include "game/idle/common/IconFlight.h"

class WidgetWallet;

/// What the restaurant does with the wallet.
namespace WalletLink {

WidgetWallet& Widget();
/// Where on the canvas its coin is.
Vec3 MoneyIconPosition();
/// Adds to the saved money.
void AddMoney(int amount);
/// Coins that fly to the wallet and punch it as they arrive.
IconFlight CoinFlight(const Prefab<MoneyParticlePart>& coin, Node& parent, Vec3 from, int count, float delay);
/// Counts the label up through the last `gained` of the money that is already saved.
Tween CountMoneyUp(int gained, float duration, float delay);
Tween CountCrystalsUp(int gained, float duration, float delay);

}  // namespace WalletLink
