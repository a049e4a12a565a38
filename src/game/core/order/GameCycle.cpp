/*
 * Lays out a level and runs its phases one after another. LoadFirst must come before the first
 * Prepare, which works on the active queue. StartCycle then enters a loop: ExecutePhase starts a
 * phase, and the phase's call to ToNextPhase leads to the next. When the stages run out, Squension
 * makes the far table and its queue the active ones and hands them to EndOfOrder. The next Prepare
 * keeps that queue but replaces the table.
 */
#include "game/core/order/GameCycle.h"

#include "game/core/level/LevelData.h"
#include "game/core/level/LevelFinish.h"
#include "game/core/level/Runtime.h"
#include "game/core/order/EndOfOrder.h"
#include "game/core/order/GameStash.h"
#include "game/core/order/OrderMediator.h"
#include "game/core/order/OrderTable.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Environment.h"
#include "game/core/world/EnvironmentData.h"
#include "game/core/world/Eye.h"
#include "game/customers/PersonsQueue.h"
#include "game/idle/tips/TeaBank.h"
#include "game/screens/billboards/BanerController.h"
#include "game/screens/result/ScreenOrderCompletion.h"
#include "sdk/MoxKit.h"

namespace {

/// The camera jumps at once; this only picks the whoosh that is heard.
constexpr float JumpWhooshSeconds = 0.3f;

OrderTable& CreateOrderTable(const EnvironmentData& backdrop) {
    Environment& environment = Environment::Instance();
    const Cell cell = {Environment::TableLane, 0, environment.CurrentPosition};
    return environment.CreatePart(cell, backdrop.orderTableSoft.Load()).Self().Require<OrderTable>();
}

void CreateOrderWall(const EnvironmentData& backdrop) {
    Environment& environment = Environment::Instance();
    environment.CreatePart({Environment::WallLane, 0, environment.CurrentPosition}, backdrop.orderWallSoft.Load());
}

}  // namespace

void GameCycle::Setup() {
    levelFinish = Self().GetInChildren<LevelFinish>();
    // An order that a scene reload cut short leaves nothing to the next customer.
    GameStash::DishMainEffectPrefab = {};
    GameStash::PersonFinishEmotion = EmotionType::Default;
    OrderMediator::gift = nullptr;
}

void GameCycle::LoadFirst() {
    ActivePersonsQueue = personsQueue;
    personsQueue->InitializeQueueOfPersons();
}

void GameCycle::Prepare(LevelData* levelData) {
    OrderMediator::orders.clear();
    // ClearPhases works on the old level, so it has to run before `level` is replaced. The first
    // call has no old level to clear.
    if (level) {
        UIScreens::Instance().GetElement<ScreenOrderCompletion>()->Clear();
        ClearPhases();
    }
    level = levelData;
    const EnvironmentData& backdrop = *level->environmentData;
    Environment& environment = Environment::Instance();
    environment.DoColorA(backdrop.colorA, 0);
    environment.DoColorB(backdrop.colorB, 0);

    const int firstRow = environment.CurrentPosition;
    LayActiveTable(backdrop);
    level->Prepare();
    LayNextTable(backdrop, firstRow);
    // Both tables and both walls load these assets, so they are released only after the second
    // set.
    backdrop.orderTableSoft.Unload();
    backdrop.orderWallSoft.Unload();
}

void GameCycle::LayActiveTable(const EnvironmentData& backdrop) {
    // After an order these are one table; after an abandoned one the next table would stand inside the new one.
    Destroy(ActiveOrderTable);
    Destroy(NextOrderTable);
    // After MoveToNextTable both fields name the one queue that is to be kept; otherwise the
    // second queue is a separate copy and has to go.
    if (NextPersonsQueue != ActivePersonsQueue) Destroy(NextPersonsQueue);
    Billboards().HideBaner();
    ActiveOrderTable = CreateOrderTable(backdrop);
    ActiveOrderTable->teaBank->TrackRewardedOffer();
    ActivePersonsQueue->Self().SetPosition(ActiveOrderTable->GetOrderAnchor());

    if (Runtime::Instance().IsDetachedLevel(level)) {
        Log::Info("IsDetachedLevel: {}", level->name);
        Environment::Instance().Clear();
        ActivePersonsQueue->InitializeQueueOfPersons();
    } else {
        ActivePersonsQueue->ExitPersonFromOrder();
        ActivePersonsQueue->UpdatePlayersPositions();
    }
    Eye::Instance().DoCamera(ActiveOrderTable->GetEyeAnchor(), JumpWhooshSeconds, true);
    CreateOrderWall(backdrop);
}

void GameCycle::LayNextTable(const EnvironmentData& backdrop, int firstRow) {
    Environment& environment = Environment::Instance();
    NextOrderTable = CreateOrderTable(backdrop);
    // Hidden during the order; FlyToTable has it appear once the phases are over.
    NextOrderTable->teaBank->Self().SetActive(false);

    const MoxKitGameConfig& config = MoxKit::gameConfig();
    if ((config.use_adinmo == 1 || config.use_admix == 1) && PlayerData::Instance().level != 1) {
        // Turns rows into world distance: with a grid scale of 2, rows 3 and 10 give 6 and 20
        // along the forward axis.
        const Vec3 cellStep = Vec3::Forward * environment.gridScale.y;
        CreateBaner(cellStep * firstRow, cellStep * environment.CurrentPosition, environment);
    }

    NextPersonsQueue = Instantiate(ActivePersonsQueue);
    NextPersonsQueue->InitializeQueueOfPersons();
    NextPersonsQueue->Self().SetPosition(NextOrderTable->GetOrderAnchor());
    CreateOrderWall(backdrop);
}

void GameCycle::StartCycle() {
    phaseNumber = 0;
    realPhaseNumber = 1;
    ExecutePhase();
}

void GameCycle::ExecutePhase() {
    if (phaseNumber >= std::ssize(level->levelStages)) {
        phaseNumber = 0;
        UIScreens::Instance().GoToSquension(Squension());
        return;
    }
    GamePhase& phase = *level->levelStages[phaseNumber];
    // A skipped phase moves `phaseNumber` on but not `realPhaseNumber`. Of three stages with the
    // second left out, indexes 0 and 2 are tracked as 1 and 2.
    if (!phase.TakesPart()) return ToNextPhase();

    CurrentGamePhase = runningPhase = &phase;
    MoxKit::trackChunkStarted(phase.Name(), realPhaseNumber);
    phase.Execute();
    ++realPhaseNumber;
}

void GameCycle::ToNextPhase() {
    // The pointer is null for a skipped phase and for one that was restarted, so neither reports a
    // completion.
    if (std::exchange(CurrentGamePhase, nullptr)) MoxKit::trackChunkCompleted();
    runningPhase = nullptr;
    if (!level) {
        Log::Error("level is null!");
        return;
    }
    ++phaseNumber;
    ExecutePhase();
}

// Replays the phase at the same index. Its chunk is closed as failed and no new one is opened,
// while `runningPhase` stays set for whoever asks during the retry.
void GameCycle::RestartCurrentPhase() {
    if (std::exchange(CurrentGamePhase, nullptr)) MoxKit::trackChunkFailed();
    GamePhase& phase = *level->levelStages.at(phaseNumber);
    phase.Clear();
    phase.Execute();
}

void GameCycle::ClearPhases() {
    for (const auto& phase : level->levelStages) phase->Clear();
}

Task GameCycle::Squension() {
    if (MoxKit::gameConfig().disableAutoBanner == 1) MoxKit::showBanner();
    // Comes first, so that the arguments below already name the far table and its queue.
    MoveToNextTable();
    co_await EndOfOrder(ActiveOrderTable, ActivePersonsQueue);
}

// Call this once per Prepare. Afterwards both queue fields name the same object, so a second call
// would destroy the queue that it then makes active.
void GameCycle::MoveToNextTable() {
    Destroy(ActivePersonsQueue);
    ActiveOrderTable = NextOrderTable;
    ActivePersonsQueue = NextPersonsQueue;
}

void GameCycle::SkipLevel(bool incrementCounter) {
    if (incrementCounter) {
        // Moves on as after a finished order, but without the reward steps: the counter goes, say,
        // from 4 to 5 before the level is loaded.
        MoveToNextTable();
        ActivePersonsQueue->FreePersonFromOrder();
        auto& counter = PlayerData::Instance().level;
        counter.SetValue(counter + 1);
    } else {
        ActivePersonsQueue->ExitPersonFromOrder();
        NextPersonsQueue->ExitPersonFromOrder();
    }
    Runtime::Instance().LoadLevel();
    UIScreens::Instance().HideShownElements(true);
    UIScreens::Instance().GoToScreen(TypeScreen::START_GAME, false);
}

void GameCycle::CreateBaner(Vec3 positionBaner, Vec3 positionEnd, Environment& environment) {
    Billboards().ShowBaner(positionBaner, positionEnd, environment);
}

BanerController& GameCycle::Billboards() {
    // Looked up on first use and again when the Ref has become empty. The scene must hold one, as
    // the result is dereferenced at once.
    if (!banerController) banerController = Scenes::Find<BanerController>();
    return *banerController;
}
