#pragma once

#include "engine/Core.h"
#include "game/core/level/LevelData.h"
#include "game/core/screens/IScreenElement.h"

class UiButton;
class UiImage;

/// The speech bubble in which the waiting customer shows the order. Tapping it starts the level.
class WidgetOrder : public Component, public IScreenElement {
public:
    struct Order {
        UIElements::OrderIcon icon;
        LevelData::LevelOrderType orderType = LevelData::LevelOrderType::NONE;
    };

    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    UiButton& StartLevelButton() const;
    /// The level's own icon, else that of its order type, else none.
    void SetOrderSprite();
    void Clear();
    /// Takes the anchor of the customer at the head of the queue, if there is one.
    void GetCharacterHeadBone();
    void CallculatePosition();
    void DestroyChilds(Ref<Node> parent);

    std::vector<Order> defaultIcons;
    Ref<Node> orderCloud;
    Ref<UiImage> orderImage;
    Ref<Node> neededOrderIngredientParent, wrongOrderIngredientParent, orderIngredientParent;
    /// From the customer's anchor to the bubble, in world units.
    Vec3 bubbleOffset;
    Ref<UiButton> _startLevelButton;

private:
    void OnLateUpdate() override;
    void Close();

    Ref<Node> characterHeadBone;
    Tween popping;
};
