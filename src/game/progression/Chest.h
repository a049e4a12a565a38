/*
 * Passes presents to the inventory database, which also answers whether one is already owned.
 * GivePresent opens the present screen as well, while JustAddPresentToPlayerData only grants.
 */
#pragma once

#include "game/core/Singleton.h"
#include "game/core/inventory/Database.h"
#include "game/core/screens/UIScreens.h"

/// Hands presents to the player.
class Chest : public Singleton<Chest> {
public:
    void GivePresent(Inventory::Item* present, std::function<void(bool)> /*AfterGiveAction*/,
                     bool /*withoutPresentScreen*/, bool /*isIdle*/, bool /*ignoreExistance*/,
                     bool /*ignorePresentBox*/) {
        JustAddPresentToPlayerData(present);
        // Follows the grant, so that the present has been handed to the database before its screen
        // is asked for.
        UIScreens::Instance().NextSquension(TypeScreen::PRESENT_HUD);
    }
    bool IsAlreadyHavePresent(const Inventory::Item* present) const { return Database::Instance().IsOwned(present); }
    void JustAddPresentToPlayerData(Inventory::Item* present) { Database::Instance().Grant(present); }

protected:
    void Setup() override {}
};
