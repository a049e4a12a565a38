/*
 * Fades the progress screen in and out, offers one button at a time and hands over the level's
 * item on the way out. SetState chooses the button and binds its click to OnNext, which runs
 * HandleOpenMechanic. From there control reaches GoToNextLevel directly when the level has no
 * item, or as the callback given to the chest when it has one. The item is looked up again on the
 * click, so the current level must still be the one just shown.
 */
#include "game/progression/unlocks/ScreenProgress.h"

#include "engine/ui/CanvasGroup.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/inventory/Mechanic.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/progression/ItemAnalytics.h"
#include "game/progression/presents/Chest.h"
#include "game/screens/ads/AdsMediator.h"
#include "game/screens/rating/WidgetRateUs.h"

namespace {

Inventory::Item* ItemOfThisLevel() {
    return Runtime::Instance().CurrentLevelData()->ProgressItemPresent();
}

}  // namespace

void ScreenProgress::OnCreate() {
    canvasGroup = Self().Require<CanvasGroup>();
}

void ScreenProgress::Show(bool) {
    // A fade-out still running would switch the node off at its end, so it is stopped first.
    fade.Kill();
    Self().SetActive(true);
    canvasGroup->SetAlpha(0);
    canvasGroup->interactable = true;
    fade = Tween::Fade(*canvasGroup, 1, 0.4f);
}

void ScreenProgress::Hide(bool immediately) {
    fade.Kill();
    // Before OnCreate has run there is no canvas group to fade, so the node goes off at once.
    if (immediately || !canvasGroup) return Self().SetActive(false);
    canvasGroup->interactable = false;
    fade = Tween::Fade(*canvasGroup, 0, 0.5f).OnComplete(this, [this] { Self().SetActive(false); });
}

void ScreenProgress::SetState(State state) {
    Ref<CustomButton> chosen;
    // Collect without an item falls back to nextButton. With None, chosen stays empty and the loop
    // below hides both buttons.
    if (state != State::None) chosen = state == State::Collect && ItemOfThisLevel() ? collectButton : nextButton;
    adsMediator->Disable();
    // A button that stays is left alone, so that it does not pop in again under the finger.
    for (const auto& button : {nextButton, collectButton}) button->Self().SetActive(button == chosen);
    if (chosen) chosen->OnClickAction = [this] { OnNext(); };
}

void ScreenProgress::OnNext() {
    VibrationInitiator::Instance().QuickVibrate();
    HandleOpenMechanic(true);
}

void ScreenProgress::HandleOpenMechanic(bool isRewarded) {
    const MoxKitGameConfig& config = MoxKit::gameConfig();
    const int level = PlayerData::Instance().level;
    Inventory::Item* item = ItemOfThisLevel();
    if (isRewarded && item) {
        // On level 1 the gain counts as Free unless is_noodles_for_reward is 1; from level 2 on it
        // counts as Ads.
        const bool countsAsAdvert = level > 1 || config.is_noodles_for_reward == 1;
        ItemAnalytics::TrackGain(*item, countsAsAdvert ? MoxKit::ItemSource::Ads : MoxKit::ItemSource::Free,
                                 "screen_progress");
    }
    if (level >= config.rate_us_screen_level && MoxKit::showCustomRateAppPopup(false)) {
        UIScreens::Instance().GetElement<WidgetRateUs>()->Show(false);
    }
    if (!item) return GoToNextLevel(isRewarded);
    const bool isMechanic = typeid(*item) == typeid(Inventory::Mechanic);
    Chest::Instance().GivePresent(item, GoToNextLevel, isMechanic, false, false, false);
}

void ScreenProgress::GoToNextLevel(bool) {
    UIScreens::Instance().NextSquension(TypeScreen::GAME_PROGRESS);
}
