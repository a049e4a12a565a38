#pragma once

#include "game/core/Singleton.h"

class UpgradeButton;
class WidgetIdleProgress;

namespace Inventory {
class Item;
}

/// Counts the room's upgrades, and turns them into the kitchen and, without the star system, three presents.
class IdleProgress : public Singleton<IdleProgress> {
public:
    /// How many upgrades the player has bought.
    static int CurrentUpdatesCount();
    /// Needs the room. Unless `immediate`, diamonds fly from the button, if there is one, and a full bar gives its
    /// present.
    void UpdateDisplay(UpgradeButton* upgradeButton, bool immediate);
    /// Counts down to the kitchen, and unlocks it when that is due. Needs the room.
    void UpdateKitchenDisplay();
    /// Takes the covers off the kitchen. Needs the room.
    void UnlockKitchen();
    void CheckForFinishBar();
    /// Gives the present of the stretch that has filled.
    void OnProgressFinished();
    /// Whether the bar is on its way to being full.
    bool IsPresentDue() const { return isFillingUp && _updateTweener.IsActive(); }
    bool IsBarFinished() const { return _isFinishedBar; }

    /// The item levels that every player starts with.
    static constexpr int _firstLevelTables = 3;

    /// Each present, and the count of upgrades that earns it.
    int _firstUpdate = 4;
    Inventory::Item* _firstPresent = nullptr;
    int _secondUpdate = 9;
    Inventory::Item* _secondPresent = nullptr;
    int _thirdUpdate = 14;
    Inventory::Item* _thirdPresent = nullptr;

protected:
    void Setup() override {}

private:
    /// The part of the bar between two presents.
    struct Stretch {
        int start = 0, end = 0;
        Inventory::Item* present = nullptr;
    };

    void OnStart() override;
    /// The first stretch that ends at or after this many upgrades; none past the last.
    std::optional<Stretch> StretchFor(int upgrades) const;
    static float ProgressIn(const std::optional<Stretch>& stretch);
    void AnimateBar(UpgradeButton* upgradeButton);

    int _kitchenUnlockSteps = 12;
    Inventory::Item* _present = nullptr;
    Ref<WidgetIdleProgress> _widgetIdleProgress;
    Tween _updateTweener;
    bool isFillingUp = false;
    bool _isFinishedBar = false;
};
