/*
 * Runs an offer through four states: open, playing, rewarded and declined. While it is open,
 * OnUpdate turns the spinner and polls for an advert; a find swaps the spinner for the ready view
 * and ends the polling. TakeOffer then plays the advert or goes back to waiting, and the closing
 * callback leads to OnCloseReward, which settles the state before it tells the handlers. Touches
 * are locked while an advert plays, so its callback has to unlock them.
 */
#include "game/screens/ads/AdsMediator.h"

#include "engine/platform/Device.h"
#include "game/core/controls/CustomButton.h"
#include "game/core/controls/PopupMessage.h"
#include "game/core/screens/UIScreens.h"
#include "game/screens/ads/AdsWraper.h"

namespace {

constexpr float PollSeconds = 0.1f;
constexpr float SpinnerStep = 45;

// Does nothing when there are no screens, which may be so when an advert closes late.
void SetTouchesLocked(bool locked) {
    if (UIScreens* screens = UIScreens::Existing()) screens->SetIsInteractable(!locked);
}

}  // namespace

void AdsMediator::ShowOffer(std::string placement) {
    key = std::move(placement);
    AdsWraper::TrackRewardedOffer(key);
    ResetState(false);
}

void AdsMediator::ResetState(bool isCloseAds) {
    outcome = Outcome::Open;
    SetReady(false);
    if (takeOffer) {
        takeOffer->Self().SetActive(true);
        takeOffer->ResetState();
        takeOffer->SetIsClickable(AnswersWhileWaiting());
        takeOffer->OnClickAction = [this] { TakeOffer(); };
    }
    HideNoThanks();
    if (isCloseAds) {
        ShowNoThanks();
    } else if (noThanks) {
        // Real time, so that the button comes even while game time is stopped.
        noThanksDelay = Tween::Call(this, TIME_SHOW_NO_TAHNKS, [this] { ShowNoThanks(); }).RealTime();
    }
    onResetState.Raise();
    SetTouchesLocked(false);
}

void AdsMediator::TakeOffer() {
    if (outcome == Outcome::Playing || outcome == Outcome::Rewarded) return;
    if (HasAdvert()) {
        PlayAdvert();
    } else {
        KeepWaiting();
    }
}

void AdsMediator::PlayAdvert() {
    SetTouchesLocked(true);
    outcome = Outcome::Playing;
    // This sets both flags, so isClickAvailable has to be cleared after it.
    SetReady(true);
    isClickAvailable = false;
    SetTakeClickable(false);
    HideNoThanks();
    // The offer may be destroyed during the advert, so touches are unlocked before the reference
    // is checked.
    AdsWraper::ShowRewarded(key, [offer = Ref(this)](bool rewarded) {
        SetTouchesLocked(false);
        if (offer) offer->OnCloseReward(rewarded);
    });
    OnAdvertStarted();
}

void AdsMediator::KeepWaiting() {
    const bool tellsOffline = AnswersWhileWaiting() && !Device::IsNetworkReachable();
    if (tellsOffline) {
        UIScreens::Instance().GetElement<PopupMessage>()->Show(KEY_MESSAGE_NO_INTERNET_CONNECTION);
    }
    outcome = Outcome::Open;
    SetReady(false);
    if (takeOffer) takeOffer->ResetState();
    // After the offline message the button stays live, so another tap can repeat it; otherwise it
    // is off until a poll finds an advert.
    SetTakeClickable(tellsOffline);
    SetTouchesLocked(false);
    onLoadOffer.Raise();
}

void AdsMediator::OnCloseReward(bool result) {
    if (result) {
        outcome = Outcome::Rewarded;
        HideNoThanks();
    } else {
        // An aborted advert reopens the offer, so it can be taken again.
        ResetState(true);
    }
    SetTouchesLocked(false);

    const ResultMediator answer = result ? ResultMediator::AdsDone : ResultMediator::AdsAbort;
    // A copy, because the handler may set the next one.
    if (const ResultHandler handler = callbackResult) handler(answer);
    onResult.Raise(answer);
}

void AdsMediator::OnNoThanks() {
    // Leaving Open also stops the polling in OnUpdate, which would make the take button clickable
    // again.
    outcome = Outcome::Declined;
    SetTakeClickable(false);
    if (noThanks) noThanks->SetIsClickable(false);
    if (const ResultHandler handler = callbackResult) handler(ResultMediator::NoThanks);
}

void AdsMediator::Disable() {
    HideNoThanks();
    if (takeOffer) takeOffer->Self().SetActive(false);
    onDisable.Raise();
}

void AdsMediator::ChangeDisplayInfo(Ref<Node> newProgress, Ref<Node> newAvailable) {
    progress = newProgress;
    available = newAvailable;
}

void AdsMediator::OnUpdate() {
    if (key.empty() || isRewardedAvailable || outcome != Outcome::Open) return;
    if (progress) progress->SetLocalEuler({0, 0, angle});
    // One timestamp paces both the spinner and the poll. It is game time, so neither advances
    // while that is stopped.
    if (Time::Now() - time <= PollSeconds) return;
    angle = std::fmod(angle + SpinnerStep, 360.f);
    time = Time::Now();

    const bool isReady = HasAdvert();
    if (isReady) {
        SetTakeClickable(true);
        SetReady(true);
    }
    // Failed polls pass false about every 0.1 s; true comes once per wait, because SetReady(true)
    // stops further polls.
    OnPolled(isReady);
}

bool AdsMediator::HasAdvert() const {
    return Device::IsNetworkReachable() && AdsWraper::IsRewardedAvailable(key);
}

void AdsMediator::SetReady(bool isReady) {
    isRewardedAvailable = isClickAvailable = isReady;
    if (available) available->SetActive(isReady);
    if (progress) progress->SetActive(!isReady);
}

void AdsMediator::SetTakeClickable(bool clickable) {
    if (takeOffer) takeOffer->SetIsClickable(clickable);
}

void AdsMediator::ShowNoThanks() {
    if (!noThanks) return;
    noThanks->Self().SetActive(true);
    noThanks->ResetState();
    noThanks->SetIsClickable(true);
    noThanks->OnClickAction = [this] { OnNoThanks(); };
}

void AdsMediator::HideNoThanks() {
    // Otherwise a pending delay would bring the button back after it was hidden.
    noThanksDelay.Kill();
    if (!noThanks) return;
    noThanks->SetIsClickable(false);
    noThanks->Self().SetActive(false);
}
