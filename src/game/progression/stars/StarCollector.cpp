/*
 * Compares the count of upgrades with a list of limits to fill the stars bar, and hands out a
 * present and a star when it is full. UpdateDisplay either sets the bar at once or animates it. A
 * full animation leads to OnProgressFinished, then to the chest, and from there to OnPresentGiven,
 * which saves the star and starts the next stretch. Once the last limit is reached, the bar is
 * hidden and further updates are ignored.
 */
#include "game/progression/stars/StarCollector.h"

#include "engine/ui/UiImage.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/idle/progress/IdleProgress.h"
#include "game/idle/progress/ScreenIdlePresent.h"
#include "game/progression/presents/Chest.h"
#include "game/progression/stars/WidgetStarsProgress.h"
#include "sdk/MoxKit.h"

namespace {

constexpr int DiamondCount = 10;
constexpr float BarSeconds = 0.3f;
/// A player with more upgrades than this needs no reminder to buy some.
constexpr int UpgradesOfABeginner = 4;

}  // namespace

bool StarCollector::IsSystemEnabled() {
    return MoxKit::gameConfig().is_myshlang_system_enable == 1;
}

int StarCollector::MyshalngStarsCount() {
    return MoxKit::gameConfig().myshlang_stars_count;
}

int StarCollector::CurrentMyshlangStars() {
    return PlayerData::Instance().myshlangStars;
}

void StarCollector::OnStart() {
    _widgetStarsProgress = UIScreens::Instance().GetElement<WidgetStarsProgress>();
    // Counts the limits already reached: with limits 5, 10 and 20, a count of 10 gives 2 stars.
    // Below the first limit the saved number stays.
    const int earned =
        int(std::ranges::upper_bound(_starLimits, IdleProgress::CurrentUpdatesCount()) - _starLimits.begin());
    PlayerData::Instance().myshlangStars.SetValue(earned > 0 ? earned : CurrentMyshlangStars());
}

void StarCollector::UpdateDisplay(Ref<Component> upgradeButton, bool immediate) {
    if (_isFinishedBar || !IsSystemEnabled() || !_widgetStarsProgress || !_widgetStarsProgress->IsRunning()) return;
    const int count = IdleProgress::CurrentUpdatesCount();
    // At a limit, the still bar shows the next stretch empty, and the moving one fills the last.
    if (immediate) {
        _widgetStarsProgress->SetProgress(FillBefore(std::ranges::upper_bound(_starLimits, count), count), true);
        CheckForFinishBar();
    } else {
        AnimateBar(upgradeButton, FillBefore(std::ranges::lower_bound(_starLimits, count), count));
    }
    if (count > UpgradesOfABeginner) {
        // The flag is changed in place inside the saved value, so it needs the explicit Save.
        auto& tutorials = PlayerData::Instance().tutorials;
        tutorials.Value().isShowedIdleExtraUpgradeTutorial = true;
        tutorials.Save();
    }
}

// Measures from the previous limit, or from 0 before the first: with limits 5 and 10, a count of 7
// gives 2 / 5 = 0.4.
float StarCollector::FillBefore(std::vector<int>::const_iterator limit, int count) const {
    if (limit == _starLimits.end()) return 0;
    const int previous = limit == _starLimits.begin() ? 0 : *std::prev(limit);
    return float(count - previous) / float(*limit - previous);
}

void StarCollector::AnimateBar(Ref<Component> upgradeButton, float fill) {
    const Ref<WidgetStarsProgress> widget = _widgetStarsProgress;
    _updateTweener.Kill();
    // Set after the old tween is killed, since IsPresentDue reads this flag together with the
    // tween.
    isFillingUp = fill >= 1;
    if (upgradeButton) {
        widget->StartSpawnDiamondsProcess(upgradeButton->Self(), widget->FocusItem()->Self(), fill, DiamondCount);
    }
    const auto show = [widget](float value) { widget->SetProgress(value, false); };
    // The bar waits 0.3 s for the first diamonds and then fills for 0.3 s.
    _updateTweener = Tween::Value(widget, widget->CurrentProgressValue(), fill, BarSeconds, show).Delay(BarSeconds);
    _updateTweener.OnComplete(this, [this] {
        if (_widgetStarsProgress->CurrentProgressValue() >= 1) OnProgressFinished();
    });
}

void StarCollector::CheckForFinishBar() {
    if (IdleProgress::CurrentUpdatesCount() < _starLimits.back()) return;
    _widgetStarsProgress->HideStarBar();
    _isFinishedBar = true;
}

void StarCollector::OnProgressFinished() {
    // Without a present no star is given either, because the star is added only once the chest
    // reports back.
    if (!_present) return;
    const auto onGiven = [self = Ref(this)](bool) { self->OnPresentGiven(); };
    Chest::Instance().GivePresent(_present, onGiven, false, true, true, true);
}

void StarCollector::OnPresentGiven() {
    // The old count is also the index of the new star: with 2 stars won, the third has index 2.
    const int starIndex = CurrentMyshlangStars();
    PlayerData::Instance().myshlangStars.SetValue(starIndex + 1);
    OnStarAdded.Raise(starIndex);
    UpdateDisplay(nullptr, true);
    UIScreens::Instance().GetElement<ScreenIdlePresent>()->Hide(false);
    // Asked again because UpdateDisplay returns early when the widget is not running.
    CheckForFinishBar();
}
