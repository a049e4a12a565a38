#pragma once

#include "game/core/save/SaveRecords.h"

/// The restaurant's share of the save game.
namespace IdleSave {

const SaveRecords::Tutorals& Tutorials();
/// Sets a tutorial flag and saves it.
void MarkSeen(bool SaveRecords::Tutorals::* flag);
/// Whether the first room tutorial has been seen to its end.
bool IsRoomTutorialDone();

bool OwnsKitchen();
void GrantKitchen();

/// Null for an item that was never registered. Good until the next one is.
SaveRecords::RoomItemState* FindRecord(RoomItemType type);

}  // namespace IdleSave
