/*
 * Shuts the kitchen at creation unless it is owned, and opens it on request.
 */
#include "game/idle/room/IdleKitchen.h"

#include "game/idle/common/IdleSave.h"
#include "game/idle/room/RoomItem.h"

namespace Idle {

void IdleKitchen::OnCreate() {
    if (!IdleSave::OwnsKitchen()) DeactivateItems();
}

void IdleKitchen::DeactivateItems() {
    ways->SetActive(false);
    for (const Ref<RoomItem>& item : _items) item->IsHided = true;
}

void IdleKitchen::ActivateItems() {
    ways->SetActive(true);
    for (const Ref<RoomItem>& item : _items) {
        item->Self().SetActive(true);
        // Cleared first, because `UpdateButton` disables the button of a hidden item.
        item->IsHided = false;
        item->UpdateButton();
    }
}

}  // namespace Idle
