#include "drive/Steps.h"
#include "drive/player/Script.h"
#include "engine/physics/Collider.h"
#include "game/core/screens/UIScreens.h"
#include "game/kitchen/box/WokTransformer.h"
#include "game/kitchen/food/BoxedFood.h"
#include "game/kitchen/food/FoodStand.h"
#include "game/kitchen/food/PickBox.h"
#include "game/kitchen/gauge/Libra.h"
#include "game/kitchen/noodles/NoodlesPhase.h"
#include "game/kitchen/noodles/press/Mover.h"
#include "game/kitchen/noodles/press/NoodlesMachine.h"
#include "game/progression/keys/LevelKey.h"
#include "game/progression/roadmap/LevelCrystal.h"

namespace {

/// What is still falling when the finger lifts adds about this much to the gauge.
constexpr float WeightInFlight = 0.14f;

void Watch(Hand& hand) {
    hand.Release();
    hand.Wait(0.5f);
}

float WantedWeight(const Hand& hand) {
    const Libra* gauge = Libra::Current();
    if (!gauge) return Math::Infinity;
    const std::vector<float>& zones = gauge->ZoneValues();
    return hand.PlaysWell() ? zones[0] + zones[1] * 0.6f - WeightInFlight : zones[0] * 0.72f;
}

/// The share of the way to its target that each step of the drag asks of the press, which follows with a lag.
constexpr float SteeringGain = 0.12f;
/// How near the middle of the dish the press has to come back.
constexpr float BackOverDish = 0.3f;
/// A drag moves the press this far for each pixel, times the mover's gain.
constexpr float UnitsPerPixel = 0.02f;

/// Drags the held press over a node until `isDone`; false when either is gone first or the time is up.
bool SteerOver(Hand& hand, const Mover& mover, const Ref<Node>& place, const std::function<bool()>& isDone,
               float mostSeconds) {
    const float pixelsPerUnit = 1 / (UnitsPerPixel * mover.speed);
    for (int64_t steps = StepsIn(mostSeconds); steps > 0; --steps) {
        if (isDone()) return true;
        const Node* press = mover.CurrentMovableObject();
        if (!press || !place) return false;
        const Vec2 miss = (place->Position() - press->Position()).XZ() * SteeringGain * pixelsPerUnit;
        hand.MoveBy({miss.y, -miss.x});
    }
    return isDone();
}

/// What floats over the gauge and has not been taken yet.
std::vector<Ref<Node>> PickUps(const NoodlesPhase& phase) {
    std::vector<Ref<Node>> pickUps;
    for (LevelKey* key : phase.Self().GetAllInChildren<LevelKey>()) {
        if (key->Self().Require<Collider>().Enabled()) pickUps.emplace_back(key->Self());
    }
    for (LevelCrystal* crystal : phase.Self().GetAllInChildren<LevelCrystal>()) pickUps.emplace_back(crystal->Self());
    return pickUps;
}

/// Takes the press over to each key and crystal in turn and squeezes a noodle onto it, then lifts the finger, so that
/// what was squeezed out there falls beside the dish, and brings the press back over the middle of the dish.
void FetchPickUps(Hand& hand, const NoodlesPhase& phase) {
    const Ref<Mover> mover = phase.mover;
    std::vector<Ref<Node>> pickUps = PickUps(phase);
    if (!mover || pickUps.empty()) return;
    // Start the drag on the far side of the screen, so that the finger has room to travel.
    hand.Press(Hand::Middle + Vec2{250, -250});
    for (const Ref<Node>& pickUp : pickUps) {
        const auto isTaken = [&] { return !pickUp || !pickUp->Require<Collider>().Enabled(); };
        SteerOver(hand, *mover, pickUp, isTaken, 3);
    }
    hand.Release();
    hand.Wait(0.6f);
    const Ref<Node> middle = mover->startPosition;
    const auto isBack = [&] {
        const Node* press = mover->CurrentMovableObject();
        return press && Vec3::Distance(press->Position(), middle->Position()) < BackOverDish;
    };
    hand.Press(Hand::Middle + Vec2{-250, 250});
    SteerOver(hand, *mover, middle, isBack, 3);
}

void PressNoodles(Hand& hand) {
    const Ref<NoodlesMachine> press = Scenes::Find<NoodlesMachine>();
    if (!press || !press->AcceptsInput()) return;
    if (hand.PlaysWell() && hand.OncePerLevel("pick-ups")) {
        FetchPickUps(hand, *press->Self().GetInParents<NoodlesPhase>());
    }
    const auto isEnough = [&] { return !press || !press->AcceptsInput() || press->LibraValue() > WantedWeight(hand); };
    if (!isEnough() && !hand.IsDown()) hand.Press();
    const Vec2 middle = hand.Position();
    for (float degrees = 0; !isEnough() && hand.IsDown(); degrees += 4) {
        hand.MoveTo(middle + Vec2::Polar(degrees, hand.PlaysWell() ? 100 : 0));
    }
    hand.Release();
    hand.Wait(hand.PlaysWell() ? 2 : 0.5f);
    hand.TapButton("Next", 2);
}

void CloseBox(Hand& hand) {
    const Ref<WokTransformer> box = Scenes::Find<WokTransformer>();
    if (!box || !box->IsSurvingStage()) return;
    hand.Drag({540, 600}, {540, 1100}, 0.35f);
    hand.Wait(0.3f);
}

void PourSoup(Hand& hand) {
    hand.Hold(8);
}

/// False when the food is gone or did not come.
bool Fetch(Hand& hand, Ref<Node> food, Ref<FoodStand> tool) {
    if (!food || food->Require<BoxedFood>().IsRubbed()) return false;
    hand.Tap(Hand::Aim(food->Position() + food->Up() * 0.5f));
    return hand.WaitUntil([&] { return tool && tool->HasFood() && &tool->CurrentFood()->Self() == food.Get(); }, 2);
}

/// Takes each food in turn, the one for an advert last, and then goes on. A poor player only goes on.
void UseFoods(Hand& hand, size_t commonFoods, void (*work)(Hand&, Ref<FoodStand>)) {
    hand.Wait(1.2f);
    const Ref<FoodStand> tool = Scenes::Find<FoodStand>();
    const Ref<PickBox> box = Scenes::Find<PickBox>();
    if (hand.PlaysWell() && tool && box && UIScreens::Instance().CurrentScreen() == TypeScreen::POUR_HUD) {
        std::vector<Ref<Node>> foods = box->food;
        foods.resize(std::min(foods.size(), commonFoods));
        foods.push_back(box->rewardFood);
        for (const Ref<Node>& food : foods) {
            if (Fetch(hand, food, tool)) work(hand, tool);
        }
        hand.Wait(1.2f);
    }
    hand.TapButton("Next", 3);
}

void Chop(Hand& hand, Ref<FoodStand> desk) {
    hand.Press({540, 1000});
    hand.WaitUntil([&] { return !desk->HasFood(); }, 5);
    hand.Release();
}

void Grate(Hand& hand, Ref<FoodStand> grater) {
    constexpr Vec2 Top{700, 1400}, Bottom{700, 1100};
    hand.Press(Top);
    for (int stroke = 0; stroke < 4 && grater->HasFood(); ++stroke) {
        hand.MoveTo(Bottom, 0.7f);
        hand.MoveTo(Top, 0.3f);
    }
    hand.Release();
}

const PhaseScript dishStart("WokSurvingStartPhaseData", Watch);
const PhaseScript soupStart("SoupSurvingStartPhaseData", Watch);
const PhaseScript noodles("NoodlesPhaseData", PressNoodles);
const PhaseScript closing("WokSurvingPhaseData", CloseBox);
const PhaseScript kettle("KettlePhaseData", PourSoup);
const PhaseScript salad("SalatPhaseData", [](Hand& hand) { UseFoods(hand, 2, Chop); });
const PhaseScript grating("RubbingPhaseData", [](Hand& hand) { UseFoods(hand, 1, Grate); });
const PhaseScript dishFinish("WokSurvingFinishPhaseData", Watch);

}  // namespace
