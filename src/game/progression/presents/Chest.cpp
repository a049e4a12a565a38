/*
 * Carries one gift from request to saved outcome. `GivePresent` stores the item and the callback,
 * then either ends the gift on the spot or opens a screen, in which case the gift stays pending
 * until `ExitFromChest` is called. Ending it saves the item as owned or deferred before the
 * callback runs, so the callback sees the new state.
 */
#include "game/progression/presents/Chest.h"

#include "game/core/inventory/Database.h"
#include "game/core/inventory/Knife.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/idle/progress/ScreenIdlePresent.h"
#include "game/progression/ItemAnalytics.h"

namespace {

void AddToInventory(const Inventory::Item& item) {
    PlayerData& data = PlayerData::Instance();
    data.inventory.Value().push_back({item.name, item.canSelect});
    if (item.canSelect) Database::Instance().SelectItemByType(&item);
    data.inventory.Save();
    // `typeid` compares the exact class, so a class derived from `Knife` would not become the
    // current knife.
    if (typeid(item) == typeid(Inventory::Knife)) data.currentKnife.Value().name = item.name;
    data.currentKnife.Save();
}

void Defer(const Inventory::Item& item) {
    auto& deferredItems = PlayerData::Instance().deferredItems;
    deferredItems.Value().push_back({item.name});
    deferredItems.Save();
}

}  // namespace

void Chest::GivePresent(Inventory::Item* item, GiveAction afterGive, bool withoutPresentScreen, bool isIdle,
                        bool ignoreExistance, bool ignorePresentBox) {
    Log::Info("Present!");
    AfterGiveAction = std::move(afterGive);
    present = item;
    // Ownership is tested first, so an owned item reports false even when no screen was wanted.
    if (IsAlreadyHavePresent(item) && !ignoreExistance) {
        ExitFromChest(false);
    } else if (withoutPresentScreen) {
        ExitFromChest(true);
    } else if (isIdle) {
        UIScreens::Instance().GetElement<ScreenIdlePresent>()->Show(false, ignorePresentBox);
    } else {
        UIScreens::Instance().GoToScreen(TypeScreen::PRESENT_HUD);
    }
}

bool Chest::IsAlreadyHavePresent(const Inventory::Item* item) const {
    return Database::Instance().IsOwned(item);
}

void Chest::ExitFromChest(bool isAdsDone) {
    if (isAdsDone) {
        AddToInventory(*present);
    } else {
        Defer(*present);
    }
    // A copy, because the callback may begin the next gift.
    if (const GiveAction afterGive = AfterGiveAction) afterGive(isAdsDone);
}

// Leaves `present` and the stored callback alone, so a gift in progress is not disturbed.
void Chest::JustAddPresentToPlayerData(const Inventory::Item* item) {
    if (IsAlreadyHavePresent(item)) return;
    ItemAnalytics::TrackGain(*item, MoxKit::ItemSource::Free, "screen_present");
    AddToInventory(*item);
}
