#pragma once

#include "game/core/Singleton.h"
#include "game/core/inventory/Item.h"

class LevelData;
class WidgetStarsProgress;

/// Turns the restaurant's upgrades into stars: each time the bar fills, it gives a present and a star.
class StarCollector : public Singleton<StarCollector> {
public:
    static bool IsSystemEnabled();
    /// How many places for stars a panel has.
    static int MyshalngStarsCount();
    static int CurrentMyshlangStars();

    /// Brings the bar to the present count of upgrades. Diamonds fly to it from the button, if one is given.
    void UpdateDisplay(Ref<Component> upgradeButton, bool immediate);
    void CheckForFinishBar();
    void OnProgressFinished();

    bool IsBarFinished() const { return _isFinishedBar; }
    /// Whether the bar is on its way to being full.
    bool IsPresentDue() const { return isFillingUp && _updateTweener.IsActive(); }
    LevelData* TutorialLevelData() const { return _tutoriaLevel; }

    /// Carries the index of the star, from 0.
    static inline Event<int>& OnStarAdded = RunStatic<Event<int>>();

    LevelData* _tutoriaLevel = nullptr;
    /// The rising counts of upgrades at which the bar is full; at least one.
    std::vector<int> _starLimits;
    Inventory::Item* _present = nullptr;

protected:
    void Setup() override {}

private:
    void OnStart() override;
    /// How full the bar is within the stretch that ends at `limit`; 0 past the last one.
    float FillBefore(std::vector<int>::const_iterator limit, int count) const;
    void AnimateBar(Ref<Component> upgradeButton, float fill);
    void OnPresentGiven();

    Ref<WidgetStarsProgress> _widgetStarsProgress;
    bool _isFinishedBar = false;
    Tween _updateTweener;
    bool isFillingUp = false;
};
