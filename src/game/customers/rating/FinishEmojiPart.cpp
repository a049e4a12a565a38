/*
 * Turns an emoji under the finger into coins that fly to the award on the order completion screen.
 * A catch runs through OnClickEmoji and pays; the end of an emoji's life runs through Kill and
 * only bursts. `isEntered` bars a second catch, and `_isSpawnMoneyProcess` makes Kill leave the
 * node to SpawnMoney, which destroys it after the last launch.
 */
#include "game/customers/rating/FinishEmojiPart.h"

#include "engine/particles/ParticleSystem.h"
#include "game/core/audio/Sounds.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/order/OrderMediator.h"
#include "game/core/screens/UIScreens.h"
#include "game/customers/rating/MoneyParticlePart.h"
#include "game/customers/rating/RatingBand.h"
#include "game/customers/rating/WidgetCustomerRating.h"
#include "game/customers/rating/WidgetTutorialMoneyCollect.h"
#include "game/screens/result/ScreenOrderCompletion.h"

namespace {

// With a delay of 1 and the clock at normal speed, coin i takes off about 1 + 0.015 * i seconds
// after the first launch, so the stream leaves tighter than it appears.
constexpr float SecondsBetweenCoins = 0.025f;
/// Each coin but the last lingers this much less than the one before.
constexpr float HurryPerCoin = 0.01f;

}  // namespace

WidgetCustomerRating& FinishEmojiPart::Rating() const {
    return *Self().GetInParents<WidgetCustomerRating>();
}

void FinishEmojiPart::OnClickEmoji() {
    if (isEntered) return;
    VibrationInitiator::Instance().QuickVibrate();
    Sounds::Play(&Sounds::emojiBurst);

    const Ref<WidgetTutorialMoneyCollect> tutorial = UIScreens::Instance().GetElement<WidgetTutorialMoneyCollect>();
    // `isEntered` is still false here, so an emoji touched too early can be caught later.
    if (Rating().IsTutorial() && !tutorial->IsReadyToSwipe()) return;
    if (tutorial->IsRunning() && !tutorial->IsInHideProcess()) tutorial->Hide(false);

    isEntered = true;
    _targetPosition = UIScreens::Instance().GetElement<ScreenOrderCompletion>()->MoneyAwardTransform();
    const int money = RatingBand::Of(OrderMediator::result).moneyPerEmoji;
    Burst();
    // The callback holds only the sum and calls a static method, because the emoji is destroyed
    // before the last coin lands.
    StartSpawnMoneyProcess(Self(), money, [money] { OnMoneyInRewardPositionHandle(money); });
}

void FinishEmojiPart::OnMoneyInRewardPositionHandle(int money) {
    UIScreens::Instance().GetElement<ScreenOrderCompletion>()->UpdateMoneyAward(money);
}

void FinishEmojiPart::Kill() {
    if (_isSpawnMoneyProcess) return;
    Burst();
    Destroy(this);
}

void FinishEmojiPart::Burst() {
    Rating().Spawn(*burstPrefab, Self().Position());
}

void FinishEmojiPart::StartSpawnMoneyProcess(Ref<Node> spawnPoint, int count, Action onComplete) {
    if (_isSpawnMoneyProcess) return;
    _isSpawnMoneyProcess = true;
    emojiIcon->SetActive(false);
    VibrationInitiator::Instance().QuickVibrate();
    StartTask(SpawnMoney(spawnPoint, count, std::move(onComplete)));
}

Task FinishEmojiPart::SpawnMoney(Ref<Node> spawnPoint, int count, Action onComplete) {
    // Linger and flight together fill the particle system's duration: 2.5 seconds with a delay of
    // 1 leave 1.5 for the flight.
    const float flight = moneyPrefab->Self().GetInChildren<ParticleSystem>()->duration - _delayParticleMove;
    const auto launch = [&](float delay, Action onLanded) {
        Node& coin = Rating().Spawn(moneyPrefab->Self(), spawnPoint->Position());
        coin.Require<MoneyParticlePart>().MoveToPosition(_targetPosition->Position(), flight, delay,
                                                         std::move(onLanded));
    };
    for (int i = 0; i < count - 1; ++i) {
        launch(_delayParticleMove - HurryPerCoin * i, {});
        co_await Wait(SecondsBetweenCoins);
    }
    // Launched last and with the longest delay, this coin lands last and so reports the whole sum.
    // A count of 1 skips the loop and sends just this one.
    launch(_delayParticleMove, onComplete);
    Destroy(this);
}
