/*
 * Turns the number of bought upgrades into a bar of three stretches, each ending in a gift, and
 * into the unlocking of the kitchen. `UpdateDisplay` is the way in: it refreshes the kitchen, then
 * sets the bar at once or animates it. A bar that fills up gives its gift, whose callback comes
 * back to `UpdateDisplay` to show the next stretch. The count is taken from the saved item levels
 * each time, so no separate counter has to be kept in step.
 */
#include "game/idle/progress/IdleProgress.h"

#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/idle/camera/IdleCameraSwiper.h"
#include "game/idle/common/IdleSave.h"
#include "game/idle/progress/KitchenUnlockDisplay.h"
#include "game/idle/progress/ScreenIdlePresent.h"
#include "game/idle/progress/ScreenKitchenUnlocked.h"
#include "game/idle/progress/WidgetIdleProgress.h"
#include "game/idle/room/IdleKitchen.h"
#include "game/idle/room/Room.h"
#include "game/idle/room/RoomShower.h"
#include "game/idle/room/UpgradeButton.h"
#include "game/progression/presents/Chest.h"
#include "sdk/MoxKit.h"

namespace {

/// Who has bought more than this many upgrades needs no extra tutorial.
constexpr int UpgradesOfABeginner = 4;
constexpr int Diamonds = 10;
constexpr float BarSeconds = 0.3f;

}  // namespace

void IdleProgress::OnStart() {
    _kitchenUnlockSteps = MoxKit::gameConfig().kitchen_unlock_steps;
    _widgetIdleProgress = UIScreens::Instance().GetElement<WidgetIdleProgress>();
}

int IdleProgress::CurrentUpdatesCount() {
    int levels = 0;
    for (const auto& record : PlayerData::Instance().roomItemsStates.Value()) levels += record.level;
    // The levels that `_firstLevelTables` stands for are not upgrades: with 5 of them, items at
    // levels 3, 2 and 4 count as 4.
    return levels - _firstLevelTables;
}

std::optional<IdleProgress::Stretch> IdleProgress::StretchFor(int upgrades) const {
    // A limit belongs to the stretch that it completes; otherwise the bar would jump to the next
    // one without ever being full.
    if (upgrades <= _firstUpdate) return Stretch{0, _firstUpdate, _firstPresent};
    if (upgrades <= _secondUpdate) return Stretch{_firstUpdate, _secondUpdate, _secondPresent};
    if (upgrades <= _thirdUpdate) return Stretch{_secondUpdate, _thirdUpdate, _thirdPresent};
    return std::nullopt;
}

float IdleProgress::ProgressIn(const std::optional<Stretch>& stretch) {
    // In a stretch from 4 to 10, 7 upgrades fill 3 / 6 = 0.5.
    return stretch ? float(CurrentUpdatesCount() - stretch->start) / float(stretch->end - stretch->start) : 0;
}

void IdleProgress::UpdateDisplay(UpgradeButton* upgradeButton, bool immediate) {
    // This comes before the early return, because the kitchen must be kept up to date after the
    // bar is finished or switched off.
    UpdateKitchenDisplay();
    if (_isFinishedBar || MoxKit::gameConfig().is_myshlang_system_enable == 1) return;
    const int count = CurrentUpdatesCount();
    if (immediate) {
        // Looking one upgrade ahead picks the next stretch at a limit, so the bar stands empty
        // after a gift instead of full.
        _widgetIdleProgress->SetProgress(ProgressIn(StretchFor(count + 1)), true);
        CheckForFinishBar();
    } else {
        AnimateBar(upgradeButton);
    }
    if (count > UpgradesOfABeginner) IdleSave::MarkSeen(&SaveRecords::Tutorals::isShowedIdleExtraUpgradeTutorial);
}

void IdleProgress::AnimateBar(UpgradeButton* upgradeButton) {
    const std::optional<Stretch> stretch = StretchFor(CurrentUpdatesCount());
    // The gift is remembered here for `OnProgressFinished`, which runs only when the animation is
    // over.
    if (stretch) _present = stretch->present;
    const float target = ProgressIn(stretch);
    isFillingUp = target >= 1;
    if (upgradeButton) _widgetIdleProgress->StartSpawnDiamondsProcess(upgradeButton->Self(), target, Diamonds);
    const auto show = [this](float fill) { _widgetIdleProgress->SetProgress(fill, false); };
    // Two animations at once would both move the bar. The new one starts from the value shown now.
    _updateTweener.Kill();
    _updateTweener = Tween::Value(this, _widgetIdleProgress->CurrentProgressValue(), target, BarSeconds, show);
    _updateTweener.Delay(BarSeconds).OnComplete(this, [this] {
        if (isFillingUp) OnProgressFinished();
    });
}

void IdleProgress::OnProgressFinished() {
    if (!_present) return;
    const auto afterGift = [this](bool) {
        UpdateDisplay(nullptr, true);
        UIScreens::Instance().GetElement<ScreenIdlePresent>()->Hide(false);
        CheckForFinishBar();
    };
    Chest::Instance().GivePresent(_present, afterGift, false, true, false, false);
}

void IdleProgress::CheckForFinishBar() {
    if (CurrentUpdatesCount() < _thirdUpdate) return;
    _widgetIdleProgress->Hide(false);
    _isFinishedBar = true;
}

void IdleProgress::UnlockKitchen() {
    // The room has to exist here; `UpdateKitchenDisplay` checks that before it calls.
    RoomShower::Instance().room->_kitchenUnlockDisplay->HideBlockPanel();
}

void IdleProgress::UpdateKitchenDisplay() {
    const Ref<Room> room = RoomShower::Instance().room;
    if (!room) return;
    if (IdleSave::OwnsKitchen()) {
        UnlockKitchen();
        IdleCameraSwiper::IsEnabled = true;
        return room->_idleKitchen->ActivateItems();
    }
    const int remaining = _kitchenUnlockSteps - CurrentUpdatesCount();
    // With 12 steps and 9 upgrades 3 remain; upgrades beyond the goal show as 0.
    room->_kitchenUnlockDisplay->UpdateInformation(std::max(remaining, 0));
    if (remaining > 0) return;
    IdleSave::GrantKitchen();
    UIScreens::Instance().GetElement<ScreenKitchenUnlocked>()->Show(false);
    UnlockKitchen();
}
