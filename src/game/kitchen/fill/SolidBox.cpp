/*
 * Moves the coins' floor with the fill and destroys listed coins that drop below the bottom; a
 * separate task adds new coins.
 */
#include "game/kitchen/fill/SolidBox.h"

namespace {

constexpr float SecondsBetweenCoins = 0.3f;

}  // namespace

void SolidBox::SetFillAmount(float fill) {
    const float floor = bottom->Position().y;
    // With the bottom at 0 and a starting height of 2, a fill of 0.25 puts the floor at 0.5.
    coinsCollider->SetPosition(coinsCollider->Position().WithY(Math::Mix(floor, coninsColliderStartPosY, fill)));
    std::erase_if(coins, [&](const Ref<Node>& coin) {
        // At zero fill all listed coins go, wherever they lie.
        const bool isGone = !coin || fill <= 0 || coin->Position().y < floor;
        if (isGone) Destroy(coin);
        return isGone;
    });
}

void SolidBox::GenerateCoins() {
    // Ends an earlier task first, so that a second call does not double the flow of coins.
    StopGenerate();
    generating = StartTask(Monetka());
}

Task SolidBox::Monetka() {
    while (true) {
        Instantiate(coinPrefab, parent).SetLocalPosition({});
        co_await Wait(SecondsBetweenCoins);
    }
}
