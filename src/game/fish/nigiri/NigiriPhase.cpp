/*
 * Runs the pressing of rice from the creation of the course to the handover to the next phase.
 * `Prepare` must come first, as `SetupShapeData` paints the beds it finds and `OnUpdate` reads its
 * finish line. After `Launch`, each update compares the machine with that line, refreshes the
 * progress bar and notes whether the nozzle is over a bed. Passing the line starts `Stop`, which
 * winds the phase down. Scores come from the beds, which measure the extruder's tubes.
 */
#include "game/fish/nigiri/NigiriPhase.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/GameStash.h"
#include "game/core/order/OrderMediator.h"
#include "game/core/screens/UIScreens.h"
#include "game/customers/EmojiShower.h"
#include "game/fish/FishHudScreen.h"
#include "game/fish/nigiri/Extruder.h"
#include "game/fish/nigiri/ExtruderMachine.h"
#include "game/fish/nigiri/ExtruderShapeData.h"
#include "game/fish/nigiri/NigiriLevel.h"
#include "game/fish/nigiri/NigiriPlate.h"
#include "game/fish/nigiri/ScreenNigiriTutorials.h"
#include "game/rolling/track/FinishLine.h"
#include "game/screens/hud/PhaseProgressBar.h"

namespace {

// The progress bar asks for the score every frame, while scoring goes through the links of the
// tubes for each bed. Within this time `GetResult` returns the stored value.
constexpr float ResultKeepSeconds = 0.5f;
/// A bed above this is perfect.
constexpr int PerfectBorder = 80;
constexpr float RayLength = 100;
constexpr float SecondsBeforeNextPhase = 0.1f;

ScreenNigiriGameplay& Hud() {
    return *UIScreens::Instance().GetElement<ScreenNigiriGameplay>();
}

ScreenNigiriTutorials& Tutorials() {
    return *UIScreens::Instance().GetElement<ScreenNigiriTutorials>();
}

Node& CreateAt(const Prefab<>& effect, Node& place) {
    return Instantiate(effect, place.Position(), place.Rotation(), place);
}

}  // namespace

void NigiriPhase::Prepare(const Node& levelPrefab) {
    level = Instantiate(levelPrefab, this).Require<NigiriLevel>();
    level->Prepare();
    OrderMediator::Add(*this);
    Tutorials().Show(true);
    Hud().Show(true);
    // The machine gets its link back to the phase here, before `Launch` starts it.
    extruderMachine->nigiriPhase = this;
}

void NigiriPhase::Launch() {
    extruderMachine->Launch();
    isLaunch = true;
    Tutorials().ShowHoldToPlayTutorial();
    // The bar appears only after the delay, so `_phaseProgressBar` is null until then and is
    // checked before each use.
    After(FishHudScreen::DelaySeconds, [this] { _phaseProgressBar = Hud().ShowBarAndKeys(_phaseProgressBarPrefab); });
}

void NigiriPhase::SetupShapeData(std::shared_ptr<::ExtruderShapeData> extruderShapeData) {
    _extruderShapeData = std::move(extruderShapeData);
    const ::ExtruderShapeData& rice = *_extruderShapeData;
    for (const Ref<NigiriPlate>& plate : level->plates) plate->UpdateMaterial(rice._hotPlateMaterial);
    extruderMachine->extruder->shapeData = _extruderShapeData;
    // Other types leave the stashed emotion as it is.
    if (rice.shapeType == ::ExtruderShapeData::ShapeType::Poop) GameStash::PersonFinishEmotion = EmotionType::BrownRice;
    CreateAt(rice._spawnEffect, *_effectSpawnPoint);
    extruderMachine->SetupCreationEffect(
        CreateAt(rice._createShapeEffect, *_effectCreatePoint).Require<ParticleSystem>());
}

int NigiriPhase::GetResult() {
    if (Time::Now() - lastCalcualteResult > ResultKeepSeconds) CalculateResult();
    return result;
}

void NigiriPhase::CalculateResult() {
    // The time is stored even when there are no beds, and the early return then leaves `result` at
    // 0 instead of dividing by zero.
    lastCalcualteResult = Time::Now();
    if (level->plates.empty()) return;
    double sum = 0;
    for (const Ref<NigiriPlate>& plate : level->plates) sum += plate->GetResult(extruderMachine->extruder->allTubes);
    // Beds that no tube has reached count as 0: scores of 80, 60 and 0 give 140 / 3 = 46.7,
    // rounded to 47.
    result = Math::RoundToInt(sum / double(level->plates.size()));
}

void NigiriPhase::CheckPerfect() {
    NigiriPlate* plate = NearestPlate();
    // The bed is scored afresh here, not from the stored mean. Exactly 80 is not perfect.
    if (plate && plate->GetResult(extruderMachine->extruder->allTubes) > PerfectBorder) {
        plate->perfectFX->Play();
        VibrationInitiator::Instance().VibrateByType(HapticTypes::LightImpact);
        EmojiShower::Instance().ShowEmoji(EmojiShower::Type::GoodSurface, true);
    } else if (!_isOverPlate) {
        EmojiShower::Instance().ShowEmoji(EmojiShower::Type::BadSurface, true);
    }
}

NigiriPlate* NigiriPhase::NearestPlate() const {
    const Vec3 machine = extruderMachine->Self().Position();
    const auto nearest = std::ranges::min_element(level->plates, {}, [machine](const Ref<NigiriPlate>& plate) {
        return Vec3::Distance(plate->Self().Position(), machine);
    });
    // With no beds `min_element` returns the end, which must not be dereferenced.
    return nearest == level->plates.end() ? nullptr : nearest->Get();
}

void NigiriPhase::OnUpdate() {
    if (!isLaunch) return;
    if (extruderMachine->Self().Position().z > level->finishLine->Self().Position().z) {
        // Cleared before the task starts, so that the next update returns early and `Stop` runs
        // only once.
        isLaunch = false;
        StartTask(Stop());
    }
    // Dividing by a float keeps the fraction: 47 gives 0.47, where an integer division would give
    // 0.
    if (_phaseProgressBar) _phaseProgressBar->UpdatePgrogressBar(GetResult() / 100.f);
    // Looks straight down from the nozzle. `CheckPerfect` reads the answer later, so it can be as
    // old as the last update.
    _isOverPlate = Physics::Raycast({_effectCreatePoint->Position(), Vec3::Down}, RayLength, _layerMask).has_value();
}

Task NigiriPhase::Stop() {
    Tutorials().Hide(false);
    // Waits for the machine to finish before the bar and the key display go away.
    co_await extruderMachine->Stop();
    if (_phaseProgressBar) _phaseProgressBar->Hide();
    Hud().DeactivateDisplayKey();
    co_await Wait(SecondsBeforeNextPhase);
    // Stashed before the next phase begins, because `NigiriSurvingPhase` takes this node over as
    // its own child.
    GameStash::AllNigiriFish = Self().AddChild("All Nigiri");
    GameCycle::Instance().ToNextPhase();
}
