#pragma once

#include "game/screens/result/ScreenOrderCompletionVarnel.h"

namespace Inventory {
class Item;
}

/// The result screen whose bonus scale has a gift on its best field. The gift comes with the plain order money.
class ScreenOrderCompletionVarnelGift : public ScreenOrderCompletionVarnel {
public:
    /// The value of the scale's gift field.
    static constexpr int GiftValue = 4;

    void Show(bool immediately) override;
    float BadResultBorder() const override;
    float DefaultResultBorder() const override;
    void ChangeButtonContent(bool giftLabel);

    /// The best field's label, with a gift on offer and without.
    Ref<Node> giftVarnelRoot, moneyVarnelRoot;
    /// What the take button says on the gift and elsewhere.
    Ref<Node> giftButtonRoot, moneyButtonRoot;
    Inventory::Item* itemToGift = nullptr;

protected:
    int ReadScale() override;
    void OnAdsMediatorCallback(AdsMediator::ResultMediator resultMediator) override;

private:
    int varnelValue = 0;
};
