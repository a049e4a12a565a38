#pragma once

#include "game/core/Singleton.h"
#include "game/core/save/PlayerPrefsData.h"
#include "game/idle/RoomItemType.h"
#include "game/idle/income/CutomerModel.h"
#include "game/idle/income/JSONRoomIdle.h"

namespace Idle {

/// One seat of the room. It is known also while the room is not built.
struct SlotModel {
    std::string name;
    /// Who sits there; empty when it is free.
    std::string customer;
    RoomItemType table = RoomItemType::None;
};

/// The served customers who sit in the restaurant, and the money that they earn over time.
class IdleModel : public Singleton<IdleModel> {
public:
    /// Seats a served customer, by the name of the character. The longest-seated one makes room if need be.
    void AddCustomer(const std::string& customer);
    void ReleaseCustomer();
    /// For when the room has been built: offers what was earned meanwhile, and from now on pays as it is earned.
    void Launch();
    void Stop();
    /// Shows the income anew.
    void ModifyUpdate();
    void Tick();
    void OnCollectReward();
    /// Offers what was earned while the game was closed.
    Task CollectOfflineReward();
    void SetJSON(const std::optional<JSONRoomIdle>& jsonRoomIdle);
    /// Makes a seat record for every seat under the node.
    void Bind(const Node& gameObject);

    static constexpr int PointsPerRoomLevel = 120;
    static inline bool& isFirstOnSesion = RunStatic<bool>(true);

    /// These four are copied from `json_room_idle`.
    float delayReward = 20;
    float baseReward = 2;
    float offlineMultiplier = 0.2f;
    std::vector<int> capReward;
    /// The characters of all levels, each once.
    std::vector<Inventory::Character*> customerPrefabs;
    std::vector<SlotModel> slots;
    /// The longest-seated first.
    PlayerPrefsData<std::vector<CutomerModel>> cutomersData;
    /// What waits for the room's collect button.
    PlayerPrefsData<float> collectRewardMoney;
    /// What waits for the offline window.
    PlayerPrefsData<int> offlineRewardMoney;

protected:
    void Setup() override;

private:
    void OnStart() override;
    void OnUpdate() override;
    std::vector<CutomerModel>& Cutomers() { return cutomersData.Value(); }
    SlotModel* FindSlot(const std::string& name);
    CustomerSlot* FindSlotView(const std::string& name) const;
    void MarkTakenSlots();
    /// Empty when the customer's seat does not exist.
    std::optional<float> SeatMultiplier(const CutomerModel& customer);
    float Capped(float money) const;
    /// Ticks everyone while the room is not yet launched, and takes what they have earned.
    float GatherEarnings();
    void ShowEarning(CutomerModel& customer, float multiplier);
    void PayOut();
    void OfferCollectedMoney();

    std::vector<Ref<CustomerSlot>> customerSlotsView;
    float lastTimeSave = 0;
    bool isLaunch = false;
    float totalReward = 0;
    /// The hall's multiplier when the income was last shown.
    float modify = 1;
};

}  // namespace Idle
