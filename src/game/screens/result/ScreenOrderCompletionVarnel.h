#pragma once

#include "game/screens/result/OrderResultScreen.h"

class WidgetBonusScale;

/// The result screen whose advert multiplies the money by the value under a swinging pointer.
class ScreenOrderCompletionVarnel : public OrderResultScreen {
public:
    void Show(bool immediately) override;

    Ref<WidgetBonusScale> bonusScale;
    Ref<UiText> moneyCount, moneyBoostedCount;

protected:
    /// Reads the scale, and answers the factor that its value stands for.
    virtual int ReadScale();

    void SetUpMoney(int baseMoney) override;
    void OnMoneyAdded() override;
    void OnOfferShown() override;
    void OnAdsMediatorCallback(AdsMediator::ResultMediator resultMediator) override;

private:
    /// After all that may move or restart the pointer in a step (the offer, the row animation, the advert's answer),
    /// so that the figure drawn is the one under the pointer as drawn.
    void OnLateUpdate() override { UpdateAdvertMoney(); }
    void UpdateAdvertMoney();
};
