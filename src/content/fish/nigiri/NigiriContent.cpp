/*
 * Assembles the two nigiri stages and registers them by name. Each builder lays out nodes and
 * fills the fields of the phase component on the root: the pressing phase gets the rice machine,
 * the serving phase a dish, a landing point and the six helpings. Registration builds no stage; it
 * hands over the builders and the course reader to be called later.
 */
#include "content/fish/nigiri/NigiriContent.h"

#include "content/fish/FishStage.h"
#include "content/fish/nigiri/FinishedNigiri.h"
#include "content/fish/nigiri/NigiriCourse.h"
#include "content/fish/nigiri/RiceMachine.h"
#include "content/fish/nigiri/RiceShapes.h"
#include "content/kit/Tableware.h"
#include "content/toppings/Serving.h"
#include "engine/render/Camera.h"
#include "game/fish/FishSettings.h"
#include "game/fish/nigiri/NigiriPhase.h"
#include "game/fish/nigiri/NigiriPhaseData.h"
#include "game/fish/nigiri/NigiriSurvingPhaseData.h"

namespace {

/// Above the serving view.
constexpr float DropHeight = 17;

void BuildNigiriPhase(Node& root) {
    auto& phase = root.Add<NigiriPhase>();
    AddRiceMachine(root.AddChild("Machine"), phase);
    phase._phaseProgressBarPrefab = FishStage::QualityBar;
    // The same layer that AddBed in NigiriCourse.cpp gives its beds, so the two have to change
    // together.
    phase._layerMask = LayerMask::Of({RiceBedLayer()});
}

void BuildServingPhase(Node& root) {
    AddSouceSurving(root);
    auto& phase = root.Add<NigiriSurvingPhase>();
    phase.eyeAnchor = AddServingView(root);
    // The dish comes before the default plate, which hangs from it in the next line.
    phase.plate = root.AddChild("Dish");
    phase._defaultPlateBody = phase.plate->AddChild("DefaultPlate");
    phase._defaultSoucePositions = AddDefaultPlate(*phase._defaultPlateBody);
    phase.orign = root.AddChild("Landing", Vec3::Up * Tableware::PlateTop);
    // Both heights count from the root: the nigiri starts at 17, and its landing point lies at the
    // plate's top.
    phase._nigirisMainObject = root.AddChild("Nigiri", Vec3::Up * DropHeight);
    phase._nigiriCurve = Ease::InQuad;
    phase._nigirisEmptyPrefab = FinishedNigiriBand(Helping::Empty);
    phase._nigirisSmallestPrefab = FinishedNigiriBand(Helping::Smallest);
    phase._nigirisSmallPrefab = FinishedNigiriBand(Helping::Small);
    phase._nigirisMediumPrefab = FinishedNigiriBand(Helping::Medium);
    phase._nigirisBigPrefab = FinishedNigiriBand(Helping::Big);
    phase._nigirisBiggestPrefab = FinishedNigiriBand(Helping::Biggest);
}

}  // namespace

void RegisterNigiriContent() {
    GamePhase::Register<NigiriPhaseData>();
    GamePhase::Register<NigiriSurvingPhaseData>();
    Console::Register("Game/Nigiri", std::make_unique<NigiriSettings>());
    Resources::RegisterTemplate("Fish/NigiriPhase", BuildNigiriPhase);
    Resources::RegisterTemplate("Fish/NigiriServingPhase", BuildServingPhase);
    RegisterRiceShapes();
    RegisterFinishedNigiri();
    FishStage::RegisterCourses("fish/nigiri", "Fish/Nigiri/", ReadNigiriCourse);
}
