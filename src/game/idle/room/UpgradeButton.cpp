/*
 * Shows an upgrade button in one of five states, each with its own list of sprites, running from
 * the closed look to the open card. A new state is stored first and the button then redrawn,
 * because the sprites are chosen by the stored state. Opening and closing stop the running
 * animation before they set a frame or start another, so two never compete for the image.
 */
#include "game/idle/room/UpgradeButton.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

#include "game/idle/common/IdleSave.h"
#include "game/screens/ads/AdsMediator.h"
#include "game/screens/ads/MoxKitApp.h"
#include "sdk/MoxKit.h"

namespace {

constexpr float ClickDelay = 0.07f;
constexpr float UnaffordableAlpha = 0.8f;
constexpr float MessageStartY = 70, MessageEndY = 110;

}  // namespace

void UpgradeButton::OnActivated() {
    CustomButton::OnActivated();
    // Hides a message that was cut off while still visible.
    notEnoughMoneyText->SetAlpha(0);
    notEnoughCrystalsText->SetAlpha(0);
}

bool UpgradeButton::AcceptsClicks() const {
    return InTutorialFocus || IdleSave::IsRoomTutorialDone();
}

void UpgradeButton::OnPointerClick(const PointerEvent&) {
    if (AcceptsClicks()) StartTask(ClickShortly());
}

Task UpgradeButton::ClickShortly() {
    co_await WaitReal(ClickDelay);
    InvokeOnClickAction();
}

void UpgradeButton::SetActive(bool active) {
    if (active) {
        // Otherwise the end of an earlier shrink would disable the button that has just been
        // brought back.
        shrinkTween.Kill();
        if (!IsRunning()) Self().SetLocalScale(1);
        SetEnabled(true);
        Active();
    } else if (Enabled()) {
        SetEnabled(false);
        shrinkTween = Tween::Scale(this, 0, 0.3f).OnComplete(this, [this] { Disable(); });
    }
}

void UpgradeButton::PlaceAt(Vec3 point) {
    // Only the open card is held inside the corners: with openLow.x at 100, a point at 40 moves to
    // 100. A closed button stays exactly on its point.
    if (isOpened) {
        point.x = Math::Clamp(point.x, openLow.x, openHigh.x);
        point.y = Math::Clamp(point.y, openLow.y, openHigh.y);
    }
    Self().SetPosition(point);
}

void UpgradeButton::SetPrice(const std::string& text) {
    price->SetText(text);
}

void UpgradeButton::SetLevel(int level) {
    levelNumber->SetText(std::to_string(level));
}

void UpgradeButton::SetButtonState(ButtonState state, bool) {
    if (!Self().IsActive()) return;
    currentButtonState = state;
    // NoCrystals, for example, dims the panel to 0.8 and shows the price with the crystals icon;
    // Reward swaps the price for the reward info.
    const bool isShort = state == ButtonState::NoMoney || state == ButtonState::NoCrystals;
    const bool inCrystals = state == ButtonState::Crystals || state == ButtonState::NoCrystals;
    infoPanel->SetAlpha(isShort ? UnaffordableAlpha : 1);
    rewardInfo->SetActive(state == ButtonState::Reward);
    moneyInfo->SetActive(state != ButtonState::Reward);
    crystalsIcon->SetActive(inCrystals);
    moneyIcon->SetActive(!inCrystals);
    UpdateButtonVision();
}

void UpgradeButton::UpdateButtonVision() {
    isOpened ? OpenButton(true) : CloseButton(true);
}

void UpgradeButton::OpenButton(bool immediately) {
    isOpened = true;
    Self().SetAsLastSibling();
    infoPanel->Self().SetActive(true);
    animation.Stop();
    // A mere redraw leaves here, so it neither punches the scale nor reports the advert offer
    // again. Each sprite list needs at least one frame, or size() - 1 would wrap round.
    if (immediately) return ShowFrame(CurrentFrames().size() - 1);
    Tween::PunchScale(this, {0.1, 0.1, 0}, 0.5f, 0, 1).Ease(Ease::OutFlash);
    animation = StartTask(AnimateButton(false));
    if (currentButtonState == ButtonState::Reward)
        MoxKit::trackRewardedOffer(MoxKitApp::AD_REWARDED_ROOM_ITEM, "", true);
}

void UpgradeButton::CloseButton(bool immediately) {
    isOpened = false;
    infoPanel->Self().SetActive(false);
    animation.Stop();
    if (immediately || !IsRunning()) {
        ShowFrame(0);
    } else {
        animation = StartTask(AnimateButton(true));
    }
    if (currentButtonState == ButtonState::Reward) adsMediator->Disable();
}

const UpgradeButton::Frames& UpgradeButton::CurrentFrames() const {
    switch (currentButtonState) {
        case ButtonState::Money: return buyButtonSprites;
        case ButtonState::NoMoney: return noMoneyButtonSprites;
        case ButtonState::Crystals: return buyByCrystalsButtonSprites;
        case ButtonState::NoCrystals: return noCrystalsButtonSprites;
        case ButtonState::Reward: break;
    }
    return rewardButtonSprites;
}

void UpgradeButton::ShowFrame(size_t index) {
    UiImage& image = Self().Require<UiImage>();
    // The image takes each sprite's own size; otherwise it would keep that of the frame before.
    image.sprite = CurrentFrames()[index];
    image.SetNativeSize();
}

Task UpgradeButton::AnimateButton(bool reverse) {
    const size_t count = CurrentFrames().size();
    // Opening skips frame 0, the closed look. With four frames it shows 1, 2, 3, and closing shows
    // 3, 2, 1, 0, each for 1/30 of a second at the default speed.
    for (size_t step = reverse ? 0 : 1; step < count; ++step) {
        ShowFrame(reverse ? count - 1 - step : step);
        co_await WaitReal(1 / spritesChangeSpeed);
    }
}

void UpgradeButton::ShowRisingMessage(UiText& message) {
    moveTween.Kill();
    fadeTween.Kill();
    message.SetAlpha(1);
    moveTween = RectTransform::Of(message).SetAnchoredPosition({0, MessageStartY}).TweenAnchoredY(MessageEndY, 0.7f);
    // The rise ends at 0.7 seconds, while the fade runs from 0.4 to 0.9, so the text vanishes just
    // after it stops.
    fadeTween = Tween::Fade(message, 0, 0.5f).Delay(0.4f);
}
