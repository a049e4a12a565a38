/*
 * Registers the kitchen's phase data types, its templates and the rules for its physics layers,
 * and in a separate step puts its screens into a scene.
 */
#include "content/kitchen/KitchenContent.h"

#include "content/kitchen/KitchenScreens.h"
#include "content/kitchen/Staging.h"
#include "content/kitchen/Templates.h"
#include "game/kitchen/KitchenSettings.h"
#include "game/kitchen/box/WokSurvingPhaseData.h"
#include "game/kitchen/dishes/SoupSurvingStartPhaseData.h"
#include "game/kitchen/dishes/WokSurvingFinishPhaseData.h"
#include "game/kitchen/dishes/WokSurvingStartPhaseData.h"
#include "game/kitchen/grating/RubbingPhaseData.h"
#include "game/kitchen/noodles/NoodlesPhaseData.h"
#include "game/kitchen/salad/SalatPhaseData.h"
#include "game/kitchen/soup/KettlePhaseData.h"

void RegisterKitchenContent() {
    // Phase types are listed by hand, so a new one needs its own line here.
    GamePhase::Register<WokSurvingStartPhaseData>();
    GamePhase::Register<SoupSurvingStartPhaseData>();
    GamePhase::Register<NoodlesPhaseData>();
    GamePhase::Register<WokSurvingPhaseData>();
    GamePhase::Register<KettlePhaseData>();
    GamePhase::Register<SalatPhaseData>();
    GamePhase::Register<RubbingPhaseData>();
    GamePhase::Register<WokSurvingFinishPhaseData>();

    Kitchen::RegisterSections();
    Kitchen::RegisterNoodleBox();
    Kitchen::RegisterBowls();
    Kitchen::RegisterNoodles();
    Kitchen::RegisterFills();
    Kitchen::RegisterSoups();
    Kitchen::RegisterSaladDesk();
    Kitchen::RegisterSaladFoods();
    Kitchen::RegisterGraters();
    Kitchen::RegisterGratingFoods();
    // This changes the physics settings and no single template, so one call holds for every dish:
    // noodles pass through slices, and guards through what is on the default layer.
    Kitchen::SeparateLayers();
    RegisterKitchenSettings();
}

void AddKitchenToScene(MainScene& scene) {
    Kitchen::AddScreens(scene);
}
