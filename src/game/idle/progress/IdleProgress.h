#pragma once

#include "game/core/Singleton.h"

class UpgradeButton;

namespace Inventory {
class Item;
}

/// Counts the room's upgrades, and turns them into the kitchen and, without the star system, three presents.
class IdleProgress : public Singleton<IdleProgress> {
public:
    /// A present, and the count of upgrades that earns it.
    struct Milestone {
        int upgrades = 0;
        Inventory::Item* present = nullptr;
    };

    /// How many upgrades the player has bought.
    static int CurrentUpdatesCount();
    /// Needs the room. Unless `immediate`, diamonds fly from the button, if there is one, and a full bar gives its
    /// present.
    void UpdateDisplay(UpgradeButton* upgradeButton, bool immediate);
    /// Counts down to the kitchen, and unlocks it when that is due. Needs the room.
    void UpdateKitchenDisplay();
    void CheckForFinishBar();
    bool IsBarFinished() const { return _isFinishedBar; }

    /// The item levels that every player starts with.
    static constexpr int _firstLevelTables = 3;

    std::array<Milestone, 3> milestones;

protected:
    void Setup() override {}

private:
    /// The first milestone that needs at least this many upgrades; null past the last.
    const Milestone* MilestoneFor(int upgrades) const;
    float ProgressTowards(const Milestone* milestone) const;
    void AnimateBar(UpgradeButton* upgradeButton);
    void OnProgressFinished();

    Inventory::Item* _present = nullptr;
    Tween _updateTweener;
    bool _isFinishedBar = false;
};
