#include "drive/player/Hand.h"
#include "drive/player/Script.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/GameStash.h"
#include "game/core/screens/UIScreens.h"
#include "game/toppings/dispensing/DispenserMover.h"
#include "game/toppings/dispensing/ToppingPhase.h"
#include "game/toppings/plates/Plate.h"
#include "game/toppings/plates/PlateSwitchPhase.h"
#include "game/toppings/pour/WidgetDecoratingRate.h"
#include "game/toppings/spice/Flavoring.h"
#include "game/toppings/spice/SpawnSprinkles.h"

namespace {

constexpr float CameraSeconds = 1.1f;

/// Taps a shaker or a jar and waits until it is over the dish, after its advert if it has one.
bool Take(Hand& hand, Ref<DispenserMover> mover, Ref<Dispenser> dispenser) {
    if (mover->CurrentDecorator().Get() != dispenser.Get()) hand.Tap(Hand::Aim(dispenser->Self().Position()));
    const auto isHeld = [&] {
        return mover->CurrentDecorator().Get() == dispenser.Get() && mover->HasCurrentDecorator();
    };
    return hand.WaitUntil(isHeld, 3);
}

/// Drags in a zigzag across the dish and back, until `isDone` or the time is up.
void Scribble(Hand& hand, float mostSeconds, const std::function<bool()>& isDone) {
    constexpr float PixelsPerStep = 9, SwingsPerSecond = 0.62f, SecondsPerPass = 1.5f;
    hand.Press();
    for (float seconds = 0; seconds < mostSeconds && !isDone(); seconds += Time::StepSeconds) {
        const float across = Math::CosDeg(seconds * SwingsPerSecond * 360);
        const float away = Math::Sign(Math::CosDeg(seconds / SecondsPerPass * 90)) * 0.17f;
        hand.MoveBy(Vec2{across, away}.Normalized() * PixelsPerStep);
    }
    hand.Release();
}

void Decorate(Hand& hand) {
    const Ref<Node> root = GameCycle::Instance().currentPhaseTransform;
    const Ref<ToppingPhase> phase = root ? root->Get<ToppingPhase>() : nullptr;
    if (hand.PlaysWell() && phase && phase->Enabled()) {
        const Ref<DispenserBox> box = phase->decorationsBox;
        const Ref<DecorateProgressBar> bar =
            UIScreens::Instance().GetElement<WidgetDecoratingRate>()->DecorateProgressBar();
        hand.Wait(CameraSeconds);
        if (!box->decorators.empty() && Take(hand, phase->decoratorMover, box->decorators.front())) {
            Scribble(hand, 8, [&] { return bar->level >= 2; });
        }
        if (Take(hand, phase->decoratorMover, box->rewardDecorator)) Scribble(hand, 3, [] { return false; });
        hand.Wait(1);
    }
    hand.TapButton("Next", 3);
    hand.Wait(1);
}

void Spice(Hand& hand) {
    const Ref<Flavoring> flavoring = Scenes::Find<Flavoring>();
    if (!flavoring) return;
    const auto& place = hand.PlaysWell() ? flavoring->rewardSpicePlace : flavoring->commonSpicesPlace.front();
    hand.Wait(0.5f);
    if (!flavoring->CurrentSpice()) hand.Tap(Hand::Aim(place->Position()));
    hand.Wait(0.5f);
    hand.Press();
    hand.WaitUntil([&] { return flavoring->isCompleted; }, 6);
    hand.Release();
}

/// Goes through the row until the plate on the table suits: one for an advert if it plays well, else any that is owned.
void ChoosePlate(Hand& hand) {
    constexpr int MostTries = 8;
    const Ref<Game::PlateSwitchPhase> phase = Scenes::Find<Game::PlateSwitchPhase>();
    if (!phase || !hand.WaitUntil([] { return bool(GameStash::Plate); })) return;

    const auto tryNext = [&] {
        hand.Wait(1);
        hand.Tap();
        hand.Wait(0.4f);
    };
    const bool wantsReward = hand.PlaysWell() && phase->GetResult() < 100;
    for (int i = 0; i < MostTries && GameStash::Plate->IsByReward() != wantsReward; ++i) tryNext();
    hand.Wait(0.6f);

    if (hand.TapButton(GameStash::Plate->IsByReward() ? "TakeOffer" : "Next", 2)) hand.Wait(2);
    // Still here: a beginner has no Next yet, or there is no advert. Only an owned plate is sure to get on.
    do {
        tryNext();
    } while (GameStash::Plate->IsByReward());
    hand.TapButton("Next", 2);
}

const PhaseScript decorating("DecorationPhaseData", Decorate);
const PhaseScript sauce("SaucePhaseData", Decorate);
const PhaseScript spice("SprinklingPhaseData", Spice);
const PhaseScript plate("PlateSwitchPhaseData", ChoosePlate);

}  // namespace
