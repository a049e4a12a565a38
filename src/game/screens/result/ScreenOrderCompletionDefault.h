#pragma once

#include "game/screens/result/OrderResultScreen.h"

/// The result screen whose advert multiplies the money by a fixed factor.
class ScreenOrderCompletionDefault : public OrderResultScreen {
public:
    void BoostedByPlate(float boostValue) override;
    void Show(bool immediately) override;
    void Hide(bool immediately) override;

    Ref<UiText> moneyCountText, moneyRewardCountText, _boostByPlateText;
    int adsRewardFactor = 3;
    int adsBonusRewardFactor = 3;

protected:
    void SetUpMoney(int baseMoney) override;
    void OnMoneyAdded() override;

private:
    void WriteMoney() const;
};
