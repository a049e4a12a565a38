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

WidgetIdleProgress& Bar() {
    return *UIScreens::Instance().GetElement<WidgetIdleProgress>();
}

}  // namespace

int IdleProgress::CurrentUpdatesCount() {
    int levels = 0;
    for (const auto& record : PlayerData::Instance().roomItemsStates.Value()) levels += record.level;
    return levels - _firstLevelTables;
}

const IdleProgress::Milestone* IdleProgress::MilestoneFor(int upgrades) const {
    const auto found = std::ranges::lower_bound(milestones, upgrades, {}, &Milestone::upgrades);
    return found == milestones.end() ? nullptr : &*found;
}

float IdleProgress::ProgressTowards(const Milestone* milestone) const {
    if (!milestone) return 0;
    const int start = milestone == &milestones.front() ? 0 : (milestone - 1)->upgrades;
    return float(CurrentUpdatesCount() - start) / float(milestone->upgrades - start);
}

void IdleProgress::UpdateDisplay(UpgradeButton* upgradeButton, bool immediate) {
    UpdateKitchenDisplay();
    if (_isFinishedBar || MoxKit::gameConfig().is_myshlang_system_enable == 1) return;
    const int count = CurrentUpdatesCount();
    if (immediate) {
        Bar().SetProgress(ProgressTowards(MilestoneFor(count + 1)), true);
        CheckForFinishBar();
    } else {
        AnimateBar(upgradeButton);
    }
    if (count > UpgradesOfABeginner) IdleSave::MarkSeen(&SaveRecords::Tutorals::isShowedIdleExtraUpgradeTutorial);
}

void IdleProgress::AnimateBar(UpgradeButton* upgradeButton) {
    const Milestone* milestone = MilestoneFor(CurrentUpdatesCount());
    if (milestone) _present = milestone->present;
    const float target = ProgressTowards(milestone);
    if (upgradeButton) Bar().StartSpawnDiamondsProcess(upgradeButton->Self(), target, Diamonds);
    _updateTweener.Kill();
    _updateTweener = Tween::Value(this, Bar().CurrentProgressValue(), target, 0.3f, [](float fill) { Bar().SetProgress(fill, false); });
    _updateTweener.Delay(0.3f).OnComplete(this, [this, target] {
        if (target >= 1) OnProgressFinished();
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
    if (CurrentUpdatesCount() < milestones.back().upgrades) return;
    Bar().Hide(false);
    _isFinishedBar = true;
}

void IdleProgress::UpdateKitchenDisplay() {
    const Ref<Room> room = RoomShower::Instance().room;
    if (!room) return;
    KitchenUnlockDisplay& display = *room->_kitchenUnlockDisplay;
    if (IdleSave::OwnsKitchen()) {
        display.HideBlockPanel();
        IdleCameraSwiper::IsEnabled = true;
        return room->_idleKitchen->ActivateItems();
    }
    const int remaining = MoxKit::gameConfig().kitchen_unlock_steps - CurrentUpdatesCount();
    display.UpdateInformation(std::max(remaining, 0));
    if (remaining > 0) return;
    IdleSave::GrantKitchen();
    UIScreens::Instance().GetElement<ScreenKitchenUnlocked>()->Show(false);
    display.HideBlockPanel();
}
