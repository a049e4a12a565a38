#pragma once

#include "game/core/SoftLink.h"
#include "game/idle/RoomItemType.h"

namespace IdleRoom {

enum class CurrencyType { Soft, Hard, Reward };
enum class RoomType { MainHall, Kitchen };

/// The terms of one state of an item, as the table `json_room` gives them.
struct JSONStage {
    int price = 0;
    /// Of the income, while this is the current state.
    float multiplier = 0;
    /// Room points for buying it.
    int points = 0;
    bool byReward = false;
    CurrencyType currencyType = CurrencyType::Soft;
    /// How many more openings of the room the following state stays advert-only.
    int rewardWall = 0;
    CurrencyType afterWallCurrencyType = CurrencyType::Soft;

    void Fields(auto& data) {
        data.Field("price", price);
        data.Field("multiplier", multiplier);
        data.Field("points", points);
        data.Field("byReward", byReward);
        data.Field("currencyType", currencyType);
        data.Field("rewardWall", rewardWall);
        data.Field("afterWallCurrencyType", afterWallCurrencyType);
    }
};

struct JSONItem {
    std::vector<JSONStage> stages;

    void Fields(auto& data) { data.Field("stages", stages); }
};

/// The table `json_room`. Entries and stages belong to the room's items and their states by position.
struct JSONRoom {
    std::vector<JSONItem> items;

    void Fields(auto& data) { data.Field("items", items); }
};

struct RoomItemState : JSONStage {
    SoftLink prefabSoft;
};

/// One upgradable thing of the restaurant. The room and its shower share it, and change its terms for the run.
struct RoomItemData {
    /// Makes its saved record if there is none.
    void RegistrateRoomItem() const;
    /// The saved index of the current state, kept within the states.
    int Level() const;
    const RoomItemState& GetCurrentState() const { return states[size_t(Level())]; }
    /// Null at the last state.
    RoomItemState* NextState();
    /// Whether the next state can be bought now with money or crystals.
    bool IsCanBeUpgraded();

    int startItemLevel = 0;
    RoomItemType itemType = RoomItemType::None;
    RoomType room = RoomType::MainHall;
    /// Never empty.
    std::vector<RoomItemState> states;
};

using RoomItemList = std::vector<std::shared_ptr<RoomItemData>>;

/// Copies the table's terms over the items' states, up to the first entry that has no place.
void ApplyTable(const std::optional<JSONRoom>& jsonRoom, const RoomItemList& items);

}  // namespace IdleRoom
