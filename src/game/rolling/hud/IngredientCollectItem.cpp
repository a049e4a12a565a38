/*
 * Drives one icon of the order panel. Registering chooses between bar and cross; after that each
 * progress call throbs the item and, for a wanted one, moves the bar.
 */
#include "game/rolling/hud/IngredientCollectItem.h"

#include "engine/ui/UiImage.h"

namespace {

constexpr float ChangeSeconds = 0.2f;

}  // namespace

Node& IngredientCollectItem::Bar() const {
    return *_progressFill->Self().Parent();
}

void IngredientCollectItem::RegisterItem(IngredientTypes ingredientType, SpritePtr ingredientSprite, bool isBad) {
    _ingredientType = ingredientType;
    _isBad = isBad;
    Tween::Scale(okImage, 0, ChangeSeconds);
    Bar().SetLocalScale(1).SetActive(!isBad);
    _crossImage->Self().SetActive(isBad);
    _progressFill->SetFillAmount(isBad ? 1 : 0);
    _ingredientImage->sprite = std::move(ingredientSprite);
}

float IngredientCollectItem::ProgressFillAmount() const {
    return _progressFill->FillAmount();
}

void IngredientCollectItem::SetProgressFillAmount(float value) {
    PunchItem();
    if (!_isBad) UpdateProgressFill(value);
}

void IngredientCollectItem::UpdateProgressFill(float value) {
    // Tests the fill left by the previous call, before the new value is stored. Calls of 0.9, 1
    // and 1 swap the bar for the tick on the third, and `_isCompleted` keeps the swap from
    // starting again.
    if (ProgressFillAmount() >= 1 && !_isCompleted) {
        _isCompleted = true;
        Tween::Scale(Bar(), 0, ChangeSeconds);
        Tween::Scale(okImage, 1, ChangeSeconds);
    }
    _progressFill->SetFillAmount(value);
}

void IngredientCollectItem::PunchItem() {
    if (!punch.IsPlaying()) punch = Tween::PunchScale(this, Vec3::All(0.2f), ChangeSeconds, 10, 1);
}
