#pragma once

#include "engine/ui/Sprite.h"
#include "engine/ui/UiText.h"
#include "game/core/controls/CustomButton.h"

class AdsMediator;
class CanvasGroup;

/// Floats over a room item. A tap opens it into a card with the price and the buy button.
class UpgradeButton : public CustomButton {
public:
    enum class ButtonState { Reward, Money, NoMoney, Crystals, NoCrystals };
    /// From the closed look to the open one.
    using Frames = std::vector<SpritePtr>;

    void OnPointerClick(const PointerEvent& eventData) override;
    /// Until the room tutorial is over, only the button that it points at answers.
    bool AcceptsClicks() const override;

    /// Appears at once, or shrinks away.
    void SetActive(bool active);
    /// Stands the tip on a point of the canvas; an open card moves in from there as far as it must to be seen whole.
    void PlaceAt(Vec3 point);
    void SetPrice(const std::string& text);
    void SetLevel(int level);
    /// Ignored while the button is off.
    void SetButtonState(ButtonState state, bool immediately);
    void UpdateButtonVision();
    void OpenButton(bool immediately);
    void CloseButton(bool immediately);
    void ShowNotEnoughMoney() { ShowRisingMessage(*notEnoughMoneyText); }
    void ShowNotEnoughCrystals() { ShowRisingMessage(*notEnoughCrystalsText); }

    Ref<UiText> levelNumber;
    Ref<UiText> price;
    Ref<CanvasGroup> infoPanel;
    Ref<Node> rewardInfo, moneyInfo, moneyIcon, crystalsIcon;
    Ref<UiText> notEnoughMoneyText, notEnoughCrystalsText;
    Frames buyButtonSprites, rewardButtonSprites, noMoneyButtonSprites, buyByCrystalsButtonSprites,
        noCrystalsButtonSprites;
    /// Frames for each real second.
    float spritesChangeSpeed = 30;
    /// The corners between which the tip of an open card stays.
    Vec2 openLow, openHigh;
    Ref<CustomButton> openedButton;
    Ref<AdsMediator> adsMediator;
    bool isOpened = false;
    bool InTutorialFocus = false;
    ButtonState currentButtonState = ButtonState::Reward;

protected:
    void OnActivated() override;

private:
    const Frames& CurrentFrames() const;
    void ShowFrame(size_t index);
    Task AnimateButton(bool reverse);
    Task ClickShortly();
    void ShowRisingMessage(UiText& message);

    Tween moveTween, fadeTween, shrinkTween;
    TaskHandle animation;
};
