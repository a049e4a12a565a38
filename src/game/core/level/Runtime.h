#pragma once

#include "game/core/Singleton.h"
#include "game/core/level/Location.h"
#include "game/rolling/IngredientTypes.h"

class LevelFinish;
class LevelOrder;

/// The life cycle of levels: which one is played, and loading, starting and completing it.
class Runtime : public Singleton<Runtime> {
public:
    /// A level under the key by which `json_levels` names it.
    struct Container {
        std::string path;
        LevelData* data = nullptr;
    };

    /// The detached level if there is one, else that of the saved counter.
    LevelData* CurrentLevelData() const;
    LevelData* NextLevelData() const;
    const Location* CurrentLocationData() const;
    /// The day number shown to the player.
    int LevelCircle() const;
    /// The first level with this customer, or null.
    LevelData* GetLevelDataByPersonName(std::string_view personName) const;
    bool IsDetachedLevel(const LevelData* levelData) const { return levelData == DetachedLevelData; }
    bool IsPlay() const { return Self().IsLive(); }
    IngredientTypes NewIngredientType() const { return newIngredientType; }
    LevelFinish* LevelFinishModule() const;
    ::LevelOrder* LevelOrder() const;

    void LoadLevel();
    /// Prepares a level out of sequence; completing it advances no counter.
    void LoadDetachedLevel(LevelData* levelData);
    void StartLevel();
    void CompleteLevel();
    void Fail();
    Task UnloadResources();

    static inline Event<>& OnCompleteLevel = RunStatic<Event<>>();
    /// The game's normal speed, which whoever resumes the game restores.
    static inline float& defaultTimeScale = RunStatic<float>(1.f);

    std::vector<Container> resourcesLocations;
    /// The days in play order; none is empty.
    std::vector<Location> locations;
    int RewardStars = 0;
    bool Boosted = false;
    bool isCameraReset = false;
    /// Fallen food, which the topping phases destroy when they end.
    std::vector<Ref<Node>> _foodDestroyForNextStep;
    LevelData* DetachedLevelData = nullptr;
    LevelData* DebugLevelData = nullptr;

protected:
    void Setup() override;
    void OnStart() override;

private:
    void OnUpdate() override;
    void BuildLocations();
    LevelData* LevelAt(const std::string& path) const;
    void CountCompletedLevel();
    void OpenRoomIfDue();

    IngredientTypes newIngredientType = IngredientTypes::None;
    /// Whether the network was reachable when the banner was last updated.
    bool internetStatus = false;
};
