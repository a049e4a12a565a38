/*
 * Runs the pressing of noodles from the arrival of the press to the start of the next phase.
 * Launch drops the press in from above, and short delays then bring in the steering, the quality
 * bar and the pick-ups. Meanwhile every update compares the gauge with the emoji thresholds and
 * feeds the hold reminder. The press ends the phase through the callback it was launched with,
 * which leads to OnComplete.
 */
#include "game/kitchen/noodles/NoodlesPhase.h"

#include "engine/ui/Canvas.h"
#include "game/core/level/LevelData.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/OrderMediator.h"
#include "game/core/screens/UIScreens.h"
#include "game/customers/EmojiShower.h"
#include "game/kitchen/dishes/ServingDish.h"
#include "game/kitchen/gauge/GaugeBar.h"
#include "game/kitchen/gauge/Libra.h"
#include "game/kitchen/noodles/ScreenNoodlesGameplay.h"
#include "game/kitchen/noodles/WidgetTutorialNoodles.h"
#include "game/kitchen/noodles/press/Mover.h"
#include "game/kitchen/noodles/press/NoodlesMachine.h"
#include "game/progression/keys/KeyCollector.h"
#include "game/progression/keys/LevelKey.h"
#include "game/progression/roadmap/LevelCrystal.h"
#include "game/screens/hud/PhaseProgressBar.h"

namespace {

constexpr float AwayHeight = 20, DropSeconds = 0.5f, RiseSeconds = 1;
constexpr float MoverDelay = 0.3f, BarDelay = 0.3f, PickUpDelay = 0.4f;
constexpr float PickUpHeight = 8;
constexpr int PlacesTried = 6;

struct Smile {
    float weight;
    Vec2 screenPosition;
};
// The weights must rise, because ShowGoodEmojis takes them in order and stops at the first that
// the gauge has not passed.
constexpr std::array<Smile, 3> Smiles{{{0.3f, {800, 800}}, {0.65f, {200, 1100}}, {0.9f, {800, 1400}}}};

ScreenNoodlesGameplay& NoodlesScreen() {
    return *UIScreens::Instance().GetElement<ScreenNoodlesGameplay>();
}

/// Over the gauge, at the height of the press's nozzles, so that only a press steered there reaches it. Beside
/// another pick-up, the one of a few random places that looks farthest from it, so that neither hides the other.
Vec3 PickUpPosition(float spread, const LevelKey* other = nullptr) {
    const Libra* gauge = Libra::Current();
    const Vec3 base = gauge ? gauge->Self().Position() : ServingDish::Required().DishPosition();
    Vec3 best;
    float farthest = -1;
    // With no other pick-up a single place is tried, and its distance of 0 still beats the initial
    // -1, so best is set in either case.
    for (int place = 0; place < (other ? PlacesTried : 1); ++place) {
        const Vec2 offset = Random().InCircle() * spread;
        const Vec3 position = base + Vec3{offset.x, PickUpHeight, offset.y};
        const float distance =
            other ? Vec3::Distance(Canvas::Over(position), Canvas::Over(other->Self().Position())) : 0;
        if (distance > farthest) std::tie(best, farthest) = std::pair(position, distance);
    }
    return best;
}

}  // namespace

void NoodlesPhase::SetNoodleForm(NoodleDataPtr form) {
    if (form) noodleData = std::move(form);
}

void NoodlesPhase::Launch(const NoodlesMachine* noodlesMachinePrefab) {
    NoodlesScreen().Show(true);
    CreateMachine(noodlesMachinePrefab ? *noodlesMachinePrefab : *defaultNoodlesMachinePrefab);
    OrderMediator::Add(*this);
    // Comes after CreateMachine, since the task uses noodlesMachine as soon as its first wait is
    // over.
    StartTask(ShowBarAndPickUps());
    LaunchTutorial();
}

void NoodlesPhase::CreateMachine(const NoodlesMachine& machinePrefab) {
    noodlesMachine = Instantiate(machinePrefab, Self());
    noodlesMachine->SetNoodleData(noodleData);
    noodlesMachine->Self().SetLocalPosition(Vec3::Up * AwayHeight);
    Tween::LocalMoveY(noodlesMachine, 0, DropSeconds).OnComplete(this, [this] {
        noodlesMachine->Launch([this] { OnComplete(); });
    });
    // Steering begins at 0.3 s, while the press itself is launched only when its drop ends at 0.5
    // s.
    After(MoverDelay, [this] { ActivateMover(); });
}

void NoodlesPhase::ActivateMover() {
    mover->boundingSphereRadius = boundingSphereRadiusPlate;
    mover->SetMovableObject(noodlesMachine->Self(), true);
}

Task NoodlesPhase::ShowBarAndPickUps() {
    co_await Wait(BarDelay);
    _phaseProgressBar = ShowBarOverGauge(_phaseProgressBarPrefab, NoodlesScreen().ProgressBarTransform());
    noodlesMachine->SetupProgressBar(*_phaseProgressBar);

    co_await WaitReal(PickUpDelay);
    KeyCollector& keys = KeyCollector::Instance();
    keys.ActivateKeyStashOn(NoodlesScreen());
    const LevelData& level = *GameCycle::Instance().level;
    if (level.WithKey()) _levelKey = keys.InstantiateKeyInPosition(PickUpPosition(pickUpSpread), Self());
    if (level.WithCrystal()) {
        // On a level without a key the pointer is null, and the crystal takes the first random
        // place.
        const Vec3 place = PickUpPosition(pickUpSpread, _levelKey.Get());
        levelCrystal = Instantiate(levelCrystalPrefab, place, Quat::Identity, Self());
    }
}

void NoodlesPhase::LaunchTutorial() {
    auto& tutorials = PlayerData::Instance().tutorials;
    const bool isFirstTime = !tutorials.Value().isShowedNoodles;
    reminder.Begin(UIScreens::Instance().GetElement<WidgetTutorialNoodles>(), isFirstTime);
    // On a first play Begin shows the widget at once, and that sets isShowedNoodles. Saving any
    // earlier would store the old flag.
    if (isFirstTime) tutorials.Save();
}

void NoodlesPhase::OnUpdate() {
    // There is no press to ask for a gauge value until Launch has created one.
    if (noodlesMachine) ShowGoodEmojis();
    reminder.Update();
}

void NoodlesPhase::ShowGoodEmojis() {
    // A loop, because the gauge can pass several thresholds between two updates. A jump from 0 to
    // 0.7 passes 0.3 and 0.65, so two emojis are shown and smilesCount falls from 3 to 1.
    while (smilesCount > 0) {
        // Counts from the front: 3 left gives index 0, and 1 left gives index 2. smilesCount must
        // therefore not start above the size of Smiles.
        const Smile& smile = Smiles[Smiles.size() - smilesCount];
        if (noodlesMachine->LibraValue() <= smile.weight) return;
        EmojiShower::Instance().SetEmojiosition(smile.screenPosition);
        EmojiShower::Instance().ShowEmoji(EmojiShower::Type::GoodSurface, false);
        --smilesCount;
    }
}

void NoodlesPhase::OnComplete() {
    // Without this guard a repeated call would advance the game cycle a second time.
    if (std::exchange(isCompleted, true)) return;
    if (_levelKey) {
        _levelKey->Deactivate();
        _levelKey->Hide();
    }
    Destroy(levelCrystal);
    reminder.End();
    NoodlesScreen().DeactivateDisplayKey();
    // Steering has to stop before the rise, or the mover would keep pulling the press back to its
    // target point.
    mover->UnsetMovableObject();
    Tween::MoveY(noodlesMachine, AwayHeight, RiseSeconds).Relative().OnComplete(this, [this] {
        noodlesMachine->Self().SetActive(false);
    });
    // Called straight away, without waiting for the press to finish its one-second rise.
    GameCycle::Instance().ToNextPhase();
}

void NoodlesPhase::OnDestroy() {
    // Covers a phase that is destroyed before it completes. After OnComplete the hint is already
    // empty, so nothing is hidden twice.
    reminder.End();
    Destroy(_phaseProgressBar);
}

// Without a gauge the result is the full 100, whereas a gauge whose slider is in no zone gives 0.
int NoodlesPhase::GetResult() {
    const Libra* gauge = Libra::Current();
    if (!gauge) return 100;
    switch (gauge->CurrentSliderZone()) {
        case Libra::SliderZone::Orange: return 50;
        case Libra::SliderZone::Green: return 100;
        case Libra::SliderZone::Red: return 20;
        case Libra::SliderZone::None: break;
    }
    return 0;
}
