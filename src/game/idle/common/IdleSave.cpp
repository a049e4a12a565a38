/*
 * Reads and changes the restaurant's records inside PlayerData. The functions return references or
 * pointers into the live data, and those that change it also save it.
 */
#include "game/idle/common/IdleSave.h"

#include "game/core/save/PlayerData.h"

namespace IdleSave {
namespace {

/// Not in the catalogue: only its name stands in the inventory.
constexpr const char* KitchenItem = "Kitchen";

}  // namespace

const SaveRecords::Tutorals& Tutorials() {
    return PlayerData::Instance().tutorials;
}

void MarkSeen(bool SaveRecords::Tutorals::* flag) {
    auto& tutorials = PlayerData::Instance().tutorials;
    // Value() edits the record in memory only, so Save must follow.
    tutorials.Value().*flag = true;
    tutorials.Save();
}

bool IsRoomTutorialDone() {
    const SaveRecords::Tutorals& seen = Tutorials();
    return seen.isShowedIdleTableFocus && seen.isShowedIdleMoneyFocus && seen.isShowedIdleMoneyFocusExit;
}

bool OwnsKitchen() {
    const auto& items = PlayerData::Instance().inventory.Value();
    return std::ranges::find(items, KitchenItem, &SaveRecords::Item::name) != items.end();
}

void GrantKitchen() {
    auto& inventory = PlayerData::Instance().inventory;
    // Adds without looking, so a second call leaves two entries; ask OwnsKitchen first.
    inventory.Value().push_back({KitchenItem});
    inventory.Save();
}

// Writing through the result changes the live record but saves nothing; the caller has to save
// roomItemsStates.
SaveRecords::RoomItemState* FindRecord(RoomItemType type) {
    auto& records = PlayerData::Instance().roomItemsStates.Value();
    const auto record = std::ranges::find(records, type, &SaveRecords::RoomItemState::type);
    return record == records.end() ? nullptr : &*record;
}

}  // namespace IdleSave
