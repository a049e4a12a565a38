#pragma once

#include "content/kit/ui/Pictures.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"

/// Lets a start button that serves two order types show the second one's dish when that is ordered.
class OrderDishIcon : public Component {
public:
    LevelData::LevelOrderType otherOrder = LevelData::LevelOrderType::NONE;
    SpritePtr usualDish, otherDish;

protected:
    void OnEnable() override {
        const bool isOther = Runtime::Instance().CurrentLevelData()->OrderType() == otherOrder;
        Self().Require<UiImage>().sprite = isOther ? otherDish : usualDish;
    }
};
