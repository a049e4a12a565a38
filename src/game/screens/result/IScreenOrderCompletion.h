#pragma once

#include "engine/Core.h"

class IOrder;

/// One of the interchangeable order-result screens.
class IScreenOrderCompletion {
public:
    virtual ~IScreenOrderCompletion() = default;

    /// Where the money of the rating emojis lands.
    virtual Ref<Node> MoneyAwardTransform() const = 0;
    /// Multiplies this order's money.
    virtual void BoostedByPlate(float boostValue) = 0;
    /// Adds the money of a caught rating emoji.
    virtual void UpdateMoneyAward(int additionalMoney) = 0;
    /// Removes the rows and resets the money.
    virtual void Clear() = 0;
    virtual void Hide(bool immediately) = 0;
    virtual void Show(bool immediately) = 0;
    virtual void AddPhaseToScreen(IOrder& orderPhase) = 0;
    /// From 0 to 100.
    virtual int GetOrderCompleteResult() const = 0;
};
