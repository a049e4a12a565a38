#pragma once

#include "game/core/Singleton.h"
#include "game/core/inventory/Item.h"

/// Hands presents to the player, one at a time: it opens the right screen and saves the outcome.
class Chest : public Singleton<Chest> {
public:
    /// Told whether the item was taken.
    using GiveAction = std::function<void(bool)>;

    /// An item that is owned already counts as declined, unless `ignoreExistance`.
    void GivePresent(Inventory::Item* item, GiveAction afterGive, bool withoutPresentScreen, bool isIdle,
                     bool ignoreExistance, bool ignorePresentBox);
    bool IsAlreadyHavePresent(const Inventory::Item* item) const;
    /// Ends the gift: a present that was taken is owned, and one that was declined is deferred.
    void ExitFromChest(bool isAdsDone);
    /// Gives an item with no screen and no callback; does nothing when it is owned.
    void JustAddPresentToPlayerData(const Inventory::Item* item);

    /// The item being given, or the last one.
    Inventory::Item* Present() const { return present; }
    void SetPresent(Inventory::Item* item) { present = item; }

protected:
    void Setup() override {}

private:
    GiveAction AfterGiveAction;
    Inventory::Item* present = nullptr;
};
