/*
 * Turns held input into noodles, and the noodles in the dish into a weight. Launch makes the
 * nozzles and lets input through after a short delay; from then on SetSqueezing drives the nozzles
 * while OnUpdate drains the tank and has the dish weighed. Too much weight, an empty tank and the
 * button all lead to EndPhase, which shares out the noodles, shuts input off and calls back later.
 * Noodle data must be set before Launch, as the nozzles take it when they are made.
 */
#include "game/kitchen/noodles/press/NoodlesMachine.h"

#include "game/core/audio/Sounds.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/controls/InputHandler.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/order/GameCycle.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/kitchen/dishes/SoupOrder.h"
#include "game/kitchen/dishes/Wok.h"
#include "game/kitchen/fill/LiquidSimulation.h"
#include "game/kitchen/gauge/Libra.h"
#include "game/kitchen/noodles/NoodlesPhase.h"
#include "game/kitchen/noodles/WidgetNoodlesButton.h"
#include "game/kitchen/noodles/chain/NoodlePhysic.h"
#include "game/kitchen/noodles/press/NoodleExtruder.h"
#include "game/screens/hud/PhaseProgressBar.h"

namespace {

constexpr float ActivationDelay = 0.3f, CompletionDelay = 1;
/// Next shows from this share of the gauge's orange zone.
constexpr float EnoughOfOrange = 0.7f;
/// A noodle with fewer links in the dish has missed it.
constexpr int FewestLinksServed = 2;

}  // namespace

void NoodlesMachine::SetupProgressBar(PhaseProgressBar& progressBar) {
    _phaseProgressBar = progressBar;
}

Filler& NoodlesMachine::Filler() const {
    return *filler;
}

// The click action and the dive subscription both capture this component, so OnDisable has to take
// them back. The segment weight is chosen once here, so the dish must already be current.
void NoodlesMachine::OnEnable() {
    widgetNoodlesButton = UIScreens::Instance().GetElement<WidgetNoodlesButton>();
    widgetNoodlesButton->NextButton().OnClickAction = [this] { EndPhase(); };
    InputHandler::OnDive.Subscribe(this, [this](bool down) { SetSqueezing(down); });
    oneNoodleSegmentWeight = ChooseSegmentWeight();
}

void NoodlesMachine::OnDisable() {
    InputHandler::OnDive.Unsubscribe(this);
    if (!widgetNoodlesButton) return;
    widgetNoodlesButton->NextButton().OnClickAction = nullptr;
    widgetNoodlesButton->Hide(false);
}

// The wok is tested first, so its weight holds even for a soup order. With the default weights 84
// links overfill a soup (84 * 0.012 = 1.008), 167 a wok and 334 a plate.
float NoodlesMachine::ChooseSegmentWeight() const {
    if (dynamic_cast<Wok*>(ISurvDish::Current())) return oneNoodleSegmentWeightWok;
    return IsSoupOrder() ? oneNoodleSegmentWeightSoup : oneNoodleSegmentWeightPlate;
}

void NoodlesMachine::Launch(Action onComplete) {
    OnCompleteAction = std::move(onComplete);
    StartTask(CreateNozzles());
    filler->SetFillAmount(1);
    After(ActivationDelay, [this] { ActivateExtruder(); });
    wokMRBounds = ServingDish::Required().GetBounds();
}

Task NoodlesMachine::CreateNozzles() {
    noodles.clear();
    for (int i = 0; i < noodlesParent->ChildCount(); ++i) {
        const Ref<Node> nozzle = Instantiate(noodlePrefab, noodlesParent->Child(i)).SetLocalPosition({});
        co_await NextFrame();
        noodles.emplace_back(nozzle->GetInChildren<NoodleExtruder>());
        if (noodleData) noodles.back()->noodleData = noodleData;
    }
    auto* tank = filler->Self().Get<LiquidSimulation>();
    if (tank && noodleData && noodleData->liquidMaterial) tank->SetMaterial(*noodleData->liquidMaterial);
}

void NoodlesMachine::SetSqueezing(bool pressed) {
    if (!isEnabled) return;
    // A release that follows no press is not passed on, since letting go makes a nozzle push out a
    // tail.
    if (pressed || isSqueezing) {
        for (const Ref<NoodleExtruder>& nozzle : noodles) nozzle->Extrude(pressed);
    }
    isSqueezing = pressed;
    if (pressed) {
        if (Libra* gauge = Libra::Current()) gauge->isShowMessage = false;
        Sounds::Play(&Sounds::noodleextrudeInit);
        Sounds::Play(&Sounds::noodleExtrudeLoop);
        VibrationInitiator::Instance().UpdateVibrationByType(IngredientTypes::Noodles);
    } else {
        VibrationInitiator::Instance().StopVibration();
        Sounds::Play(&Sounds::noodleextrudeStop);
        Sounds::StopAll(&Sounds::noodleExtrudeLoop);
    }
}

void NoodlesMachine::OnUpdate() {
    if (isSqueezing) {
        // At the default rate a full tank lasts for ten seconds of pressing.
        fuelAmount -= fuelConsumption * Time::Delta();
        filler->SetFillAmount(fuelAmount);
    }
    Weigh();
    const Libra* gauge = Libra::Current();
    if (libraValue > 1 || fuelAmount <= 0) {
        EndPhase();
    } else if (gauge && !isButtonShowed && libraValue > EnoughOfOrange * gauge->ZoneValues().front()) {
        // If the first zone value is 0.5, the button shows above 0.35, which on a plate takes 117
        // links. The flag keeps Show to a single call.
        isButtonShowed = true;
        widgetNoodlesButton->Show(false);
    }
}

// Counts from zero each time, so a noodle that slips out of the bounds takes its weight with it.
// Noodles that are gone leave empty references in the list, which are skipped.
void NoodlesMachine::Weigh() {
    int links = 0;
    for (const Ref<NoodleExtruder>& nozzle : noodles) {
        for (const Ref<NoodlePhysic>& noodle : nozzle->AllNoodles()) {
            if (noodle) links += noodle->CountChainsWithin(wokMRBounds);
        }
    }
    libraValue = oneNoodleSegmentWeight * float(links);
    if (Libra* gauge = Libra::Current()) gauge->UpdateLibraValue(libraValue);
    if (_phaseProgressBar) _phaseProgressBar->UpdatePgrogressBar(libraValue);
}

void NoodlesMachine::EndPhase() {
    if (!Enabled()) return;
    VibrationInitiator::Instance().QuickVibrate();
    HandOverNoodles();
    // This must come before the flag is cleared: SetSqueezing ignores calls once input is off, and
    // the nozzles and the vibration would not be stopped.
    SetSqueezing(false);
    isEnabled = false;
    if (_phaseProgressBar) _phaseProgressBar->Hide();
    StartTask(Finish());
    Sounds::StopAll(&Sounds::noodleExtrudeLoop);
}

void NoodlesMachine::HandOverNoodles() {
    for (const Ref<NoodleExtruder>& nozzle : noodles) {
        nozzle->SetEnables(false);
        for (const Ref<NoodlePhysic>& noodle : nozzle->AllNoodles()) {
            if (!noodle) continue;
            // A noodle with one link or none inside goes to the phase's node instead of becoming
            // food.
            if (noodle->CountChainsWithin(wokMRBounds) < FewestLinksServed) {
                noodle->Self().SetParent(GameCycle::Instance().currentPhaseTransform);
            } else {
                ServingDish::Required().AddFoodToDish(noodle->Self());
            }
        }
    }
}

Task NoodlesMachine::Finish() {
    // Disabling comes before the wait, so that neither an update nor a click can end the phase
    // again before the callback.
    SetEnabled(false);
    co_await WaitReal(CompletionDelay);
    if (OnCompleteAction) OnCompleteAction();
}

void NoodlesMachine::HideTutorial() {
    auto& tutorials = PlayerData::Instance().tutorials;
    tutorials.Value().isShowedNoodles = true;
    tutorials.Save();
    if (auto* phase = Self().GetInParents<NoodlesPhase>()) phase->reminder.Dismiss();
}
