/*
 * Keeps each restaurant item's level in the player's save and looks up its terms in a list of
 * states. The level picks the current state, the state after it is the one on offer, and a table
 * can overwrite the terms in place.
 */
#include "game/idle/room/RoomItemData.h"

#include "game/core/save/PlayerData.h"
#include "game/idle/common/IdleSave.h"

namespace IdleRoom {

void RoomItemData::RegistrateRoomItem() const {
    if (IdleSave::FindRecord(itemType)) return;
    const size_t next = size_t(startItemLevel) + 1;
    auto& records = PlayerData::Instance().roomItemsStates;
    // Start level 0 with a rewardWall of 2 in states[1] saves a wall of 3; an item that starts at
    // its last state saves 0.
    records.Value().push_back({itemType, startItemLevel, next < states.size() ? states[next].rewardWall + 1 : 0});
    records.Save();
}

int RoomItemData::Level() const {
    const SaveRecords::RoomItemState* record = IdleSave::FindRecord(itemType);
    // With four states a saved level of 5 gives 3. The list must not be empty, or the upper bound
    // would fall below the lower one.
    return std::clamp(record ? record->level : startItemLevel, 0, int(states.size()) - 1);
}

RoomItemState* RoomItemData::NextState() {
    const size_t next = size_t(Level()) + 1;
    return next < states.size() ? &states[next] : nullptr;
}

bool RoomItemData::IsCanBeUpgraded() {
    if (room == RoomType::Kitchen && !IdleSave::OwnsKitchen()) return false;
    const RoomItemState* next = NextState();
    if (!next || next->currencyType == CurrencyType::Reward) return false;
    const PlayerData& player = PlayerData::Instance();
    return (next->currencyType == CurrencyType::Soft ? player.money : player.crystals).Value() >= next->price;
}

void ApplyTable(const std::optional<JSONRoom>& jsonRoom, const RoomItemList& items) {
    if (!jsonRoom) return Log::Info("Null JSON Room");
    for (size_t item = 0; item < jsonRoom->items.size(); ++item) {
        const std::vector<JSONStage>& stages = jsonRoom->items[item].stages;
        for (size_t stage = 0; stage < stages.size(); ++stage) {
            if (item >= items.size() || stage >= items[item]->states.size()) {
                return Log::Warning("json_room: the room has no place for stage {} of item {}", stage, item);
            }
            // Assigning through the base copies the terms alone and leaves the state's prefabSoft
            // as it was.
            static_cast<JSONStage&>(items[item]->states[stage]) = stages[stage];
        }
    }
    Log::Info("JSON Room load done!");
}

}  // namespace IdleRoom
