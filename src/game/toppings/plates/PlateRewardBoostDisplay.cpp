/*
 * Shows a reward plate's bonus, with either a video icon or a spinner depending on whether an
 * advert is loading. While enabled it listens to the plate screen's advert offer, and every event
 * ends in SetLoading. The loading flag is shared between labels, so one created in the middle of a
 * load starts with the spinner.
 */
#include "game/toppings/plates/PlateRewardBoostDisplay.h"

#include "engine/ui/UiText.h"
#include "game/core/screens/UIScreens.h"
#include "game/screens/ads/AdsMediator.h"
#include "game/toppings/plates/ScreenPlateSwitch.h"

namespace {

constexpr float GrowSeconds = 0.3f, ShrinkSeconds = 0.2f;
constexpr float SpinnerStep = 45, SpinnerStepSeconds = 0.1f;

}  // namespace

void PlateRewardBoostDisplay::UpdateDisplay(float boostInfluence) {
    _textField->SetText(fmt::format("+{}%", boostInfluence));
}

void PlateRewardBoostDisplay::ScaleUp() {
    // The scale has to be read before it is set to 0, as it is the size to grow back to.
    const Vec3 scale = Self().LocalScale();
    Tween::Scale(Self().SetLocalScale(0), scale, GrowSeconds);
}

void PlateRewardBoostDisplay::ScaleDown(Action onComplete) {
    Tween::Scale(this, 0, ShrinkSeconds).OnComplete(this, std::move(onComplete));
}

void PlateRewardBoostDisplay::OnEnable() {
    offer = UIScreens::Instance().GetElement<ScreenPlateSwitch>()->AdsMediator();
    // This event does not say whether loading goes on, so the last known state is applied again.
    offer->onDisable.Subscribe(this, [this] { SetLoading(_loadingProcess); });
    offer->onLoadOffer.Subscribe(this, [this] { SetLoading(true); });
    offer->onResetState.Subscribe(this, [this] { SetLoading(false); });
    offer->onResult.Subscribe(this, [this](AdsMediator::ResultMediator) { SetLoading(false); });
}

void PlateRewardBoostDisplay::OnDisable() {
    if (!offer) return;
    offer->onDisable.Unsubscribe(this);
    offer->onLoadOffer.Unsubscribe(this);
    offer->onResetState.Unsubscribe(this);
    offer->onResult.Unsubscribe(this);
}

void PlateRewardBoostDisplay::SetLoading(bool isLoading) {
    _loadingProcess = isLoading;
    _video->SetActive(!isLoading);
    _load->SetActive(isLoading);
    if (!isLoading) Log::Info("d");
}

// The spinner moves in steps of 45 degrees, eight to a turn. Time beyond 0.1 seconds is dropped:
// with frames of 0.03 seconds it steps every 0.12.
void PlateRewardBoostDisplay::OnUpdate() {
    _load->SetLocalEuler({0, 90, angle});
    time += Time::Delta();
    if (time < SpinnerStepSeconds) return;
    time = 0;
    angle += SpinnerStep;
}
