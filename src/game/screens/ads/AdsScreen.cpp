/*
 * Plays a timed mock advert and reports its end through one callback. Show starts the DoShow task,
 * which fades the screen in, offers the close button for a while and finishes through Hide(true);
 * Close cuts it short through Hide(false).
 */
#include "game/screens/ads/AdsScreen.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

namespace {

constexpr float LoadingSeconds = 1, UnskippableSeconds = 3, SkippableSeconds = 3;
constexpr float FadeSeconds = 0.3f, AnswerDelay = 0.5f;

}  // namespace

void AdsScreen::Setup() {
    group->blocksRaycasts = false;
    group->SetAlpha(0);
}

void AdsScreen::Show(std::string place, std::function<void(bool)> callback) {
    resultCallback = std::move(callback);
    showing = StartTask(DoShow(std::move(place)));
}

Task AdsScreen::DoShow(std::string place) {
    Self().SetAsLastSibling();
    // The screen is reused, so the last run's subscription has to go, or one tap would call Close
    // twice.
    close->onClick.Clear();
    close->onClick.Subscribe(this, [this] { Close(); });
    process->SetActive(false);
    close->Self().SetActive(false);
    Setup();
    co_await Wait(LoadingSeconds);

    group->blocksRaycasts = true;
    Tween::Fade(*group, 1, FadeSeconds);
    title->SetText(place);
    process->SetActive(true);
    co_await Wait(UnskippableSeconds);

    close->Self().SetActive(true);
    co_await Wait(SkippableSeconds);
    close->Self().SetActive(false);
    co_await Hide(true);
}

void AdsScreen::Close() {
    // Stopped first, or DoShow would go on to its own Hide(true).
    showing.Stop();
    StartTask(Hide(false));
}

Task AdsScreen::Hide(bool result) {
    group->blocksRaycasts = false;
    Tween::Fade(*group, 0, FadeSeconds);
    co_await Wait(AnswerDelay);
    // Emptied before the call, so one Show is answered once and the callback may start another.
    if (const auto callback = std::exchange(resultCallback, nullptr)) callback(result);
}
