#pragma once

#include "game/core/Singleton.h"

class BanerController;
class Environment;
class EnvironmentData;
class GamePhase;
class LevelData;
class LevelFinish;
class OrderTable;
class PersonsQueue;

/// Runs one order: lays out the counter, steps through the phases and hands over to the end-of-order sequence.
class GameCycle : public Singleton<GameCycle> {
public:
    /// Makes the scene's queue the active one and fills it.
    void LoadFirst();
    /// Lays out an order table, the level's kitchen, and the next order table at the far end.
    void Prepare(LevelData* levelData);
    void StartCycle();
    /// Runs or skips the descriptor at `phaseNumber`.
    void ExecutePhase();
    /// Each phase calls this once, when it is done.
    void ToNextPhase();
    void RestartCurrentPhase();
    void ClearPhases();
    /// The end-of-order sequence, from the customer's meal to the next start screen.
    Task Squension();
    /// Abandons the prepared order.
    void SkipLevel(bool incrementCounter);
    void CreateBaner(Vec3 positionBaner, Vec3 positionEnd, Environment& environment);

    /// The descriptor being played, also after a restart; null outside the phases.
    GamePhase* RunningPhase() const { return runningPhase; }

    LevelData* level = nullptr;
    int phaseNumber = 0;
    /// Counts only the phases that really ran, from 1.
    int realPhaseNumber = 1;
    Ref<LevelFinish> levelFinish;
    /// The root of the running phase's objects, set by its descriptor.
    Ref<Node> currentPhaseTransform;
    /// The queue that the scene starts with.
    Ref<PersonsQueue> personsQueue;
    Ref<PersonsQueue> ActivePersonsQueue;
    Ref<PersonsQueue> NextPersonsQueue;
    Ref<OrderTable> ActiveOrderTable;
    /// Where the finished dish is served, and the next level starts.
    Ref<OrderTable> NextOrderTable;
    /// The descriptor whose analytics chunk is open, or null.
    GamePhase* CurrentGamePhase = nullptr;

protected:
    void Setup() override;

private:
    BanerController& Billboards();
    void LayActiveTable(const EnvironmentData& backdrop);
    void LayNextTable(const EnvironmentData& backdrop, int firstRow);
    void MoveToNextTable();

    GamePhase* runningPhase = nullptr;
    Ref<BanerController> banerController;
};
