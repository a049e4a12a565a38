/*
 * Animates the progress towards the next unlockable item, from the percentage before the level to
 * the one after it. Show starts the Showing task, which asks FindPersents for the two ends, fills
 * the bar frame by frame and, at exactly 100, starts Unlocking beside itself. It also drives the
 * buttons of ScreenProgress: Next from the outset, Collect once the reveal is under way. Hide
 * stops the tasks, so that a hidden widget no longer changes those buttons.
 */
#include "game/progression/unlocks/WidgetMechanicProgress.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/audio/Sounds.h"
#include "game/core/controls/LocalizationText.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/inventory/Database.h"
#include "game/core/inventory/Mechanic.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/progression/unlocks/ScreenProgress.h"

namespace {

constexpr int Full = 100;
/// The bar aims this far past its target, so that it gets there in good time.
constexpr float Overshoot = 5;
// The share of the remaining gap that is closed in a second, so the bar starts fast and slows
// down.
constexpr float FillRate = 4;
// Applied once per update without regard to frame time: at 60 frames a second the rays turn 30
// degrees a second.
constexpr float RaysDegreesPerFrame = 0.5f;

/// The levels over which the bar fills for one item. Positions count all levels of all days, from 1.
struct Stretch {
    const Inventory::Item* item = nullptr;
    int previous = 0;
    int target = 0;

    // Truncates to a whole percent. With items at positions 4 and 8, level 6 goes from (5 - 4) / 4
    // = 25 to (6 - 4) / 4 = 50. When level equals target the ratio is exactly 1, so the result is
    // exactly Full, which Showing tests for.
    int PercentAfter(int level) const { return int(float(level - previous) / float(target - previous) * Full); }
};

// Counts through the days in order until it meets an item at or beyond the level. Each item passed
// on the way becomes the start of the next stretch, so in a result with an item target is greater
// than previous and PercentAfter can't divide by zero. With no item ahead, item stays null and the
// numbers must not be used.
Stretch StretchAt(int level) {
    Stretch stretch;
    for (const Location& day : Runtime::Instance().locations) {
        for (const LevelData* data : day.levelContainers) {
            ++stretch.target;
            if (!data->ProgressItemPresent()) continue;
            if (stretch.target >= level) return {data->ProgressItemPresent(), stretch.previous, stretch.target};
            stretch.previous = stretch.target;
        }
    }
    return stretch;
}

void SetPicture(UiImage& image, const SpritePtr& sprite) {
    image.sprite = sprite;
    image.SetNativeSize();
}

}  // namespace

bool WidgetMechanicProgress::FindPersents(int& startPersents, int& targetPersents) {
    startPersents = targetPersents = 0;
    const int level = PlayerData::Instance().level;
    const Stretch stretch = StretchAt(level);
    // Only the nearest item is considered: if it is owned, the search does not go on to a later
    // one.
    if (!stretch.item || Database::Instance().IsOwned(stretch.item)) return false;
    ShowIngredientSiluet(*stretch.item);
    startPersents = stretch.PercentAfter(level - 1);
    targetPersents = stretch.PercentAfter(level);
    return true;
}

void WidgetMechanicProgress::ShowIngredientSiluet(const Inventory::Item& item) {
    SetPicture(*backIngredientImage, item.progressSprite);
    SetPicture(*openedIngredientImage, item.sprite);
    SetPicture(*fillImage, item.fillSprite);
    ingredientNameText->SetKey(item.presentName);
    // The comparison is with the exact type, so a class derived from Mechanic would get the gift
    // texts.
    const bool isDish = typeid(item) == typeid(Inventory::Mechanic);
    unlockTitleLabel->SetKey(isDish ? unlockLocalizationTitileDish : unlockLocalizationTitileGift);
    unlockMessageLabel->SetKey(isDish ? unlockLocalizationMessageDish : unlockLocalizationMessageGift);
}

void WidgetMechanicProgress::Show(bool) {
    // Stops the shrinking begun by Hide, whose completion would switch the node off again.
    Tween::KillAll(Self());
    Self().SetLocalScale(1).SetActive(true);
    StartTask(Showing());
}

void WidgetMechanicProgress::Hide(bool immediately) {
    StopTasks();
    if (immediately) return Self().SetActive(false);
    Tween::Scale(this, 0, 0.4f).OnComplete(this, [this] { Self().SetActive(false); });
}

void WidgetMechanicProgress::OnUpdate() {
    if (isRotateShyness) shyness->Self().Rotate({0, 0, RaysDegreesPerFrame});
}

void WidgetMechanicProgress::ResetVisuals() {
    shyness->Self().Require<CanvasGroup>().SetAlpha(0);
    isRotateShyness = false;
    progressIngredientParent->SetLocalScale(1).SetActive(true);
    progressIngredientParent->Require<CanvasGroup>().SetAlpha(1);
    openParent->SetActive(false);
    ingredientNameText->Self().SetActive(false);
    // Pops the content up from nothing in half a second, the same time that Showing waits before
    // it fills the bar.
    Tween::Scale(Self().Child(0).SetLocalScale(0), 1, 0.5f);
    progressTopTextParent->SetActive(true);
}

void WidgetMechanicProgress::ShowPercentage(float percent) {
    fillImage->SetFillAmount(percent / Full);
    persentsText->SetText(fmt::format("{}%", int(percent)));
}

Task WidgetMechanicProgress::Showing() {
    const Ref<ScreenProgress> screen = UIScreens::Instance().GetElement<ScreenProgress>();
    screen->SetState(ScreenProgress::State::Next);
    ResetVisuals();
    int start = 0, target = 0;
    // The screen is already in state Next, so the player can go on even though this widget
    // disappears.
    if (!FindPersents(start, target)) co_return Self().SetActive(false);

    float shown = float(start);
    ShowPercentage(shown);
    co_await WaitReal(0.5f);
    while (shown < float(target)) {
        ShowPercentage(shown);
        // Lerp covers a share of the gap, so aiming at the target itself would only creep closer.
        // With shown at 25, a target of 50 and a frame of 0.02 s, the step is 0.08 of the 30 up to
        // 55, which gives 27.4.
        shown = Math::Lerp(shown, float(target) + Overshoot, Time::Delta() * FillRate);
        Sounds::Play(&Sounds::updateMech);
        co_await NextFrame();
    }
    // The loop leaves without drawing its last value, which may lie past the target; this draws
    // the exact one.
    ShowPercentage(float(target));
    if (target != Full) co_return;

    Sounds::Play(&Sounds::unlockDefault);
    StartTask(Unlocking());
    // The two beats of 0.3 s and the pause of 0.1 s in Unlocking take about 0.7 s, so the collect
    // button arrives just after the item opens.
    co_await WaitReal(0.8f);
    screen->SetState(ScreenProgress::State::Collect);
}

Task WidgetMechanicProgress::Unlocking() {
    const Ref<Node> silhouette = progressIngredientParent;
    Tween::Fade(shyness->Self().Require<CanvasGroup>(), 1, 0.5f);
    for (int beat = 0; beat < 2; ++beat) co_await Tween::PunchScale(silhouette, Vec3::All(0.1f), 0.3f, 1);
    co_await WaitReal(0.1f);

    openParent->SetActive(true);
    ingredientNameText->Self().SetActive(true);
    progressTopTextParent->SetActive(false);
    Tween::PunchScale(ingredientNameText, Vec3::All(0.1f), 0.2f, 0);
    // The silhouette grows and fades for two seconds while the item and its name punch beside it.
    // Only this tween is awaited, and ResetVisuals restores the scale and alpha for the next
    // showing.
    const Tween burst = Tween::Scale(silhouette, 5, 2).Ease(Ease::Flash);
    Tween::Fade(silhouette->Require<CanvasGroup>(), 0, 2).Ease(Ease::OutExpo);
    Tween::PunchScale(openedIngredientImage, Vec3::All(0.3f), 0.6f, 1);
    isRotateShyness = true;
    co_await burst;

    silhouette->SetActive(false);
    VibrationInitiator::Instance().QuickVibrate();
}
