#pragma once

#include "game/screens/ads/AdsMediator.h"

class WidgetBonusScale;

/// An offer whose bonus scale swings while the advert is ready, and stops when the player takes it.
class AdsMediatorVarnel : public AdsMediator {
public:
    void OnNoThanks() override;

    Ref<WidgetBonusScale> bonusScale;

protected:
    bool AnswersWhileWaiting() const override { return false; }
    void OnPolled(bool isReady) override;
    void OnAdvertStarted() override;
};
