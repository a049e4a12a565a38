/*
 * Runs a popup that asks for stars and then either opens the store page and gives thanks, or just
 * closes. `Show` puts the parts back to their starting state and lets `Showing` bring them in one
 * by one. A tap on a star leads to `SetRate`, which swaps the grey button for the live one, and
 * `OnRateUS` compares the count with the configured threshold.
 */
#include "game/screens/rating/WidgetRateUs.h"

#include "engine/ui/CanvasGroup.h"
#include "game/core/controls/CustomButton.h"
#include "game/screens/Motion.h"
#include "game/screens/rating/StorePage.h"
#include "sdk/MoxKit.h"

namespace {

constexpr float PopupSeconds = 0.2f, PartSeconds = 0.3f;
constexpr float ThanksSeconds = 1.7f;

}  // namespace

void WidgetRateUs::OnCreate() {
    canvasGroup = Self().Require<CanvasGroup>();
    activeButton->OnClickAction = [this] { OnRateUS(); };
    closeButton->OnClickAction = [this] { OnClose(); };
    // The handler passes a count, not an index: the first star gives 1.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->OnClickAction = [this, i] { SetRate(i + 1); };
}

void WidgetRateUs::Show(bool) {
    scaling.Kill();
    Self().SetActive(false);
    Self().SetActive(true);
    scaling = Motion::GrowIn(this, PopupSeconds).RealTime();

    canvasGroup->SetAlpha(1);
    rewardPanelRT->SetLocalScale(1);
    closeButton->Self().SetLocalScale(1);
    activeButton->Self().SetActive(false);
    disableButton->Self().SetLocalScale(1).SetActive(true);
    LightStars(0);
    for (const Ref<Node>& part : {thanksImageRT, logoRT, logoTextRT}) part->SetLocalScale(0);
    for (const auto& star : stars) star->Self().SetLocalScale(0);
    StartTask(Showing());
}

Task WidgetRateUs::Showing() {
    Self().SetAsLastSibling();
    co_await WaitReal(0.1f);
    disableButton->SetIsClickable(false);
    co_await WaitReal(0.5f);
    // The tweens are not awaited, so the parts overlap. The logo starts at 0.6 s and the stars
    // from 0.8 s; with five stars the text starts at 1.1 s.
    Tween::Scale(logoRT, 1, PartSeconds).RealTime();
    co_await WaitReal(0.2f);
    for (const auto& star : stars) {
        Tween::Scale(star, 1, PartSeconds).RealTime();
        co_await WaitReal(0.05f);
    }
    co_await WaitReal(0.05f);
    Tween::Scale(logoTextRT, 1, PartSeconds).RealTime();
}

void WidgetRateUs::Hide(bool) {
    scaling.Kill();
    // Sharing `scaling` with `Show` lets a reopened popup kill this tween before its completion
    // switches the node off.
    scaling = Tween::Scale(this, 0, PopupSeconds).RealTime().OnComplete(this, [this] { Self().SetActive(false); });
}

void WidgetRateUs::SetRate(int count) {
    starsCount = count;
    LightStars(count);
    activeButton->Self().SetActive(true);
    disableButton->Self().SetActive(false);
    disableButton->SetIsClickable(true);
}

void WidgetRateUs::LightStars(int count) {
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->Self().Child(0).SetActive(i < count);
}

void WidgetRateUs::OnRateUS() {
    // The count must exceed the threshold: if that is 3, three stars only close the popup and four
    // open the store.
    if (starsCount <= MoxKit::gameConfig().rate_us_stars) return Hide(false);
    OpenStorePage();
    StartTask(Thanking());
}

Task WidgetRateUs::Thanking() {
    co_await WaitReal(0.2f);
    Tween::Scale(disableButton, 0, PartSeconds).RealTime();
    Tween::Scale(closeButton, 0, PartSeconds).RealTime();
    co_await Tween::Scale(rewardPanelRT, 0, 0.1f).RealTime();
    thanksImageRT->SetActive(true);
    Tween::Scale(thanksImageRT, 1, 0.4f).RealTime();
    co_await WaitReal(ThanksSeconds);
    // The fade starts 2 s after the tap and leaves the popup transparent, so the shrinking in
    // `Hide` goes unseen. `Show` restores the alpha.
    co_await Tween::Fade(*canvasGroup, 0, 0.4f).RealTime();
    Hide(false);
}
