/*
 * Gives a tab header two looks that differ in sprite, height, label position and colour; both go
 * through SetLook, so switching leaves nothing behind from the other look.
 */
#pragma once

#include "engine/ui/Sprite.h"
#include "game/core/controls/CustomButton.h"

class UiText;

/// The header of a tab of the shop.
class TabButton : public CustomButton {
public:
    void Select() { SetLook(selectedSprite, 1, -8, activeTextColor); }
    void Deselect() { SetLook(deselectedSprite, 0.8f, -15, disabledTextColor); }

    SpritePtr selectedSprite, deselectedSprite;
    Ref<UiImage> tabButtonImage, tabButtonInnerImage;
    Ref<UiText> tabNameRT;
    Color activeTextColor, disabledTextColor;

private:
    void SetLook(const SpritePtr& sprite, float height, float labelY, Color color);
};
