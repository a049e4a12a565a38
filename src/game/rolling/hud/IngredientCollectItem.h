#pragma once

#include "engine/Core.h"
#include "engine/ui/Sprite.h"
#include "game/rolling/IngredientTypes.h"

class UiImage;

/// One ingredient on the order's panel: a wanted one with a bar that turns into a tick, or a bad one with a cross.
class IngredientCollectItem : public Component {
public:
    void RegisterItem(IngredientTypes ingredientType, SpritePtr ingredientSprite, bool isBad);
    float ProgressFillAmount() const;
    /// A bad item only throbs. The tick shows at the first call after the one that fills the bar.
    void SetProgressFillAmount(float value);
    void UpdateBadDisplay() { PunchItem(); }

    IngredientTypes IngredientType() const { return _ingredientType; }
    bool IsBad() const { return _isBad; }
    bool IsCompleted() const { return _isCompleted; }

    /// Its parent is the whole bar.
    Ref<UiImage> _progressFill;
    Ref<UiImage> _ingredientImage, _crossImage;
    Ref<Node> okImage;

private:
    void UpdateProgressFill(float value);
    void PunchItem();
    Node& Bar() const;

    IngredientTypes _ingredientType = IngredientTypes::None;
    bool _isCompleted = false, _isBad = false;
    Tween punch;
};
