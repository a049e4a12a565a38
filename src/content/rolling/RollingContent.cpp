/*
 * Registers everything the rolling game looks up later, and adds its HUD to a scene. The phase
 * descriptors and the console settings come first, followed by the samples and templates of the
 * separate parts. RegisterRollingContent has to run before the HUD is used, because its widgets
 * refer to their templates by name.
 */
#include "content/rolling/RollingContent.h"

#include "content/rolling/hud/RollingHud.h"
#include "content/rolling/knives/CutKnives.h"
#include "content/rolling/knives/CutStage.h"
#include "content/rolling/rig/Fillings.h"
#include "content/rolling/rig/RollingRig.h"
#include "content/rolling/serving/RollServing.h"
#include "content/rolling/sheets/Sheets.h"
#include "content/rolling/tracks/Hazards.h"
#include "content/rolling/tracks/Tracks.h"
#include "game/rolling/boost/RollSettings.h"
#include "game/rolling/cutting/CutPhaseData.h"
#include "game/rolling/serving/RollsSurvingPhaseData.h"
#include "game/rolling/track/RollingPhaseData.h"

void RegisterRollingContent() {
    GamePhase::Register<RollingPhaseData>();
    GamePhase::Register<CutPhaseData>();
    GamePhase::Register<RollsSurvingPhaseData>();
    Console::Register("Game/Roll", std::make_unique<RollSettings>());

    Sheets::RegisterSamples();
    RegisterFillings();
    RegisterRollingRig();
    RegisterHazards();
    RegisterTracks();
    RegisterCutKnives();
    RegisterCutStage();
    RegisterRollServing();
    RegisterRollingHud();
}

void AddRollingToScene(MainScene& scene) {
    AddRollingHud(scene);
}
