/*
 * Shows stashed rolls as a fixed set of icons that are made once and reused. Stashing reserves the
 * next slot and plays the placing animation over it; discarding flies each icon to the roll of the
 * same index, then fades it and puts it back. With three slots, the first roll stashed takes slot
 * 2 and the third slot 0.
 */
#include "game/rolling/hud/WidgetSushiStash.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "game/rolling/roll/Roll.h"

namespace {

constexpr float FlightSeconds = 0.5f, FadeSeconds = 0.5f;
constexpr float FadeScale = 2;

}  // namespace

void WidgetSushiStash::OnCreate() {
    for (int slot = 0; slot < maxStashSize; ++slot) {
        stashItems.emplace_back(Instantiate(iconPrefab, stashTransform));
        PutBack(slot);
    }
}

void WidgetSushiStash::PutBack(int slot) {
    UiImage& icon = *stashItems[slot];
    // Tweens are ended on both the icon and its node before the resting state is set, or a running
    // one would go on changing it.
    Tween::KillAll(icon);
    Tween::KillAll(icon.Self());
    icon.SetTint(Color::White);
    icon.SetEnabled(false);
    icon.Self().SetLocalPosition(iconStep * slot).SetLocalScale(1);
}

void WidgetSushiStash::UpdateSushiStash() {
    if (activeStashItemsCount >= int(stashItems.size())) return;
    // The count rises before the animation starts, so a second stash during it takes the next
    // slot.
    const Ref<UiImage> icon = stashItems[SlotOf(activeStashItemsCount++)];
    stashAnimRect->SetPosition(icon->Self().Position());
    StartTask(AnimateSushiStash(icon));
}

Task WidgetSushiStash::AnimateSushiStash(Ref<UiImage> stashItem) {
    stashAnimRect->SetActive(true);
    co_await PlayClip(placeClip);
    stashItem->SetEnabled(true);
    co_await PlayClip(hideClip);
    stashAnimRect->SetActive(false);
}

Suspension WidgetSushiStash::PlayClip(const std::string& clip) {
    stashAnimator->Play(clip, 0);
    return Wait(stashAnimator->CurrentState().length);
}

float WidgetSushiStash::DiscardSushiStash(const std::vector<Ref<Roll>>& stashRolls) {
    // Pairs only as many as both sides have: three icons and two rolls fly two.
    const int count = std::min(activeStashItemsCount, int(stashRolls.size()));
    for (int i = 0; i < count; ++i) {
        UiImage& icon = *stashItems[SlotOf(i)];
        Tween::Move(icon, CallculatePosition(*stashRolls[i]), FlightSeconds).Ease(Ease::InOutSine);
        Tween::Scale(icon, FadeScale, FadeSeconds).Delay(FlightSeconds);
        // Growing and fading wait for the flight to end. The answer below covers the flight alone,
        // so the fade still runs for half a second after it.
        Tween::Fade(icon, 0, FadeSeconds).Delay(FlightSeconds).OnComplete(this, [this, i] { PutBack(SlotOf(i)); });
    }
    activeStashItemsCount = 0;
    return count > 0 ? FlightSeconds : 0;
}

Vec3 WidgetSushiStash::CallculatePosition(const Roll& stashRoll) const {
    return Canvas::Over(stashRoll.Root().Position());
}

void WidgetSushiStash::ResetStash() {
    // Tasks stop first, or a placing animation under way could enable its icon after the slot was
    // put back.
    StopTasks();
    stashAnimRect->SetActive(false);
    for (int slot = 0; slot < int(stashItems.size()); ++slot) PutBack(slot);
    activeStashItemsCount = 0;
}
