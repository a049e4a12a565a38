#pragma once

#include "engine/Core.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/Runtime.h"
#include "game/core/screens/IScreenElement.h"

/// The parent of the rolling widgets. The in-game screens are shared by all orders, and it shows only for rolls.
class RollOrderHolder : public Component, public IScreenElement {
public:
    void Show(bool) override {
        Self().SetActive(Runtime::Instance().CurrentLevelData()->OrderType() == LevelData::LevelOrderType::ROLL);
    }
    /// Left as it is otherwise, so that its widgets can be seen sliding away.
    void Hide(bool immediately) override {
        if (immediately) Self().SetActive(false);
    }
};
