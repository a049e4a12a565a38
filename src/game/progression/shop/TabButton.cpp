/*
 * Applies one look to the whole header: only the background image is scaled in height, while the
 * label and the inner image share one position and tint, so they move together.
 */
#include "game/progression/shop/TabButton.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

void TabButton::SetLook(const SpritePtr& sprite, float height, float labelY, Color color) {
    tabButtonImage->sprite = sprite;
    tabButtonImage->Self().SetLocalScale({1, height, 1});
    const Vec2 position{tabNameRT->Box().AnchoredPosition().x, labelY};
    tabNameRT->Box().SetAnchoredPosition(position);
    tabButtonInnerImage->Box().SetAnchoredPosition(position);
    tabNameRT->SetTint(color);
    tabButtonInnerImage->SetTint(color);
}
