/*
 * Plays the unwrapping of the chest's current present as a chain of timed tasks: `Showing` brings
 * in the closed box, `Opening` reveals the item and brings up the take button, and `Taking` or
 * `Skipping` clears the stage and hands over to the subclass. The present must be set in the chest
 * before `Show`, since the item is read from there at each step. A pending order gift changes the
 * course: it cannot be declined and its box opens without a tap.
 */
#include "game/progression/presents/GiftBoxScreen.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/haptics/VibrationInitiator.h"
#include "game/core/inventory/Knife.h"
#include "game/core/inventory/Mechanic.h"
#include "game/core/level/Runtime.h"
#include "game/core/order/OrderMediator.h"
#include "game/core/save/PlayerData.h"
#include "game/progression/ItemAnalytics.h"
#include "game/progression/presents/Chest.h"
#include "game/progression/presents/PresentAnimation.h"
#include "game/progression/presents/PresentShower.h"

using enum Inventory::Item::ShowPresentType;

namespace {

constexpr float MusicSeconds = 1;
constexpr const char* AnalyticsPlace = "present_screen";

template <class Kind>
bool IsKind(const Inventory::Item& item) {
    return typeid(item) == typeid(Kind);
}

}  // namespace

void GiftBoxScreen::OnStart() {
    PresentScreen::OnStart();
    openPresentButton->AddClickAction([this] { GetPresent(); });
    if (noThxButton) noThxButton->AddClickAction([this] { SkipPresent(); });
}

const Inventory::Item& GiftBoxScreen::ShownItem() const {
    return *Chest::Instance().Present();
}

/// The game cannot go on without a mechanic, and an order's gift has been earned with an advert.
bool GiftBoxScreen::MayBeDeclined() const {
    return !IsKind<Inventory::Mechanic>(ShownItem()) && !OrderMediator::gift;
}

void GiftBoxScreen::Show(bool) {
    currentLevelData = Runtime::Instance().CurrentLevelData();
    isRewardAvailable = !IsPresentType(GiftBoxFree);
    Prepare();
    AudioManager::Instance().sfx.MusicThinState(MusicSeconds);
    StartTask(Showing());
}

void GiftBoxScreen::Hide(bool immediately) {
    // Asked before the base class switches the node off, so that hiding a screen that is not
    // running leaves the music alone.
    if (IsRunning()) AudioManager::Instance().sfx.MusicFullState(MusicSeconds);
    PresentScreen::Hide(immediately);
}

Task GiftBoxScreen::Showing() {
    openPresentButton->Disable();
    if (noThxButton) noThxButton->Disable();
    adsMediator->Disable();
    Tween::Fade(*background, 1, 0.5f);
    co_await Wait(0.2f);
    Tween::Fade(*lightImage, 1, PopSeconds);
    co_await Wait(PopSeconds);
    Tween::Scale(topText, 1, PopSeconds);
    if (noThxButton && MayBeDeclined()) noThxButton->Active();
    co_await Wait(PopSeconds);
    Sounds::Play(&Sounds::surpriseAppear);
    PresentShower::Instance().EnableChest();
    co_await Wait(0.1f);
    // Exactly one of these two calls acts, because their tests are opposites. `presentObj` is set
    // from here on, and `Opening` relies on it.
    KnifePresent();
    MechanicPresent();
    co_await WaitReal(1);
    // Only a free box without an order gift waits for the player's tap. The others open by
    // themselves.
    if (IsPresentType(GiftBoxFree) && !OrderMediator::gift) {
        openPresentButton->Active();
    } else {
        co_await Opening();
    }
}

void GiftBoxScreen::KnifePresent() {
    if (!IsKind<Inventory::Knife>(ShownItem())) return;
    presentObj = PresentShower::Instance().Instatiable(ModelOf(ShownItem()), true);
    if (Animator* animator = presentObj->Get<Animator>()) animator->SetEnabled(false);
}

void GiftBoxScreen::MechanicPresent() {
    if (IsKind<Inventory::Knife>(ShownItem())) return;
    presentObj = PresentShower::Instance().Instatiable(ModelOf(ShownItem()), true);
}

void GiftBoxScreen::GetPresent() {
    VibrationInitiator::Instance().QuickVibrate();
    StartTask(Opening());
}

Task GiftBoxScreen::Opening() {
    if (noThxButton) noThxButton->Disable();
    Tween::Scale(openPresentButton, 0, PopSeconds);
    co_await Wait(PopSeconds);
    // The animator belongs to the box, so the box must already be on the stage.
    PresentAnimation::Instance().Open();
    Sounds::Play(&Sounds::surpriseOpen);
    PlayFlourish();
    co_await Wait(0.8f);
    GrowModel(0.7f);
    if (IsPresentType(ItemReward) && !OrderMediator::gift) {
        co_await Wait(1);
        // Takes the same path as a finished advert, which for this type only brings up the take
        // button. It comes 1 s after a growth of 0.7 s starts, so about 0.3 s after the item is
        // full size.
        OnAdsMediatorResult(AdsMediator::ResultMediator::AdsDone);
    } else {
        co_await Wait(2.5f);
        CanGetPresent();
    }
}

void GiftBoxScreen::PlayFlourish() {
    Animator* animator = presentObj->Get<Animator>();
    if (!animator) return;
    Sounds::Play(&Sounds::unlockDefault);
    animator->SetEnabled(true);
    const auto callsForIt = [](const AnimationClip* clip) {
        return IsFlourishClip(clip->Name()) || clip->Name() == "ShovelPresent";
    };
    // Played once at most, however many clips match. "ShovelPresent" counts here but not in
    // `IsFlourishClip`.
    if (std::ranges::any_of(animator->Clips(), callsForIt)) animator->Play("KnifePresent");
    animator->SetSpeed(1);
}

void GiftBoxScreen::OnAdsMediatorResult(AdsMediator::ResultMediator result) {
    using enum AdsMediator::ResultMediator;
    Log::Info("Present offer result: {}", int(result));
    if (result == NoThanks) {
        SkipPresent();
    } else if (result == AdsDone && IsPresentType(ItemReward)) {
        CanGetPresent();
    } else if (result == AdsDone) {
        // For types other than `ItemReward` the box is still to be opened when the advert ends.
        StartTask(Opening());
    }
}

Task GiftBoxScreen::Taking() {
    // Cleared before the first wait, so the order's gift no longer counts as pending while the
    // title shrinks.
    OrderMediator::gift = nullptr;
    co_await DismissTitle();
    Hide(false);
    PresentShower::Instance().DisableChest();
    using MoxKit::ItemSource;
    // Tracked before `OnTaken`, because the subclass may go on to something that changes the
    // chest's present.
    ItemAnalytics::TrackGain(ShownItem(), IsPresentType(GiftBoxFree) ? ItemSource::Free : ItemSource::Ads,
                             AnalyticsPlace);
    OnTaken();
}

void GiftBoxScreen::SkipPresent() {
    VibrationInitiator::Instance().QuickVibrate();
    if (IsPresentType(ItemReward)) ItemAnalytics::TrackLoss(ShownItem(), MoxKit::ItemSource::Ads, AnalyticsPlace);
    // Stops a `Showing` or `Opening` that is still waiting, which would otherwise go on to open
    // the box or offer the item. It has to precede the start of `Skipping`, which it would stop as
    // well.
    StopTasks();
    openPresentButton->Disable();
    StartTask(Skipping());
}

Task GiftBoxScreen::Skipping() {
    co_await DismissTitle(0.5f);
    PresentShower::Instance().DisableChest();
    Hide(false);
    OnSkipped();
}

void GiftBoxScreen::TestItem() {
    // Removes every entry of that name in memory. Nothing is saved at this point.
    std::erase_if(PlayerData::Instance().inventory.Value(),
                  [this](const auto& owned) { return owned.name == testItem->name; });
    Chest::Instance().SetPresent(testItem);
    Show(false);
}
