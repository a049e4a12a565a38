/*
 * Drives the bonus scale from the offer's hooks, and needs bonusScale to be set, unlike the base
 * class, whose views may be absent.
 */
#include "game/screens/ads/AdsMediatorVarnel.h"

#include "game/screens/result/WidgetBonusScale.h"

void AdsMediatorVarnel::OnNoThanks() {
    AdsMediator::OnNoThanks();
    bonusScale->Hide(false);
}

void AdsMediatorVarnel::OnPolled(bool isReady) {
    if (isReady) {
        bonusScale->Show(false);
        bonusScale->Launch();
    } else {
        bonusScale->Hide(true);
    }
}

void AdsMediatorVarnel::OnAdvertStarted() {
    bonusScale->Stop();
}
