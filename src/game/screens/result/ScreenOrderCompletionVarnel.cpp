/*
 * Keeps the advert's reward equal to the order money times the value under the swinging pointer.
 * UpdateAdvertMoney runs on each late update and reads the scale through the virtual ReadScale, so
 * a subclass can change the factor. The pointer starts when the offer is shown, and stops when the
 * advert answers with anything but an abort.
 */
#include "game/screens/result/ScreenOrderCompletionVarnel.h"

#include "engine/ui/UiText.h"
#include "game/screens/result/WidgetBonusScale.h"

void ScreenOrderCompletionVarnel::Show(bool immediately) {
    // Hidden at once, so that OnOfferShown can grow it from nothing.
    bonusScale->Hide(true);
    // Where it will swing from, rather than where the last order left it, so that every figure reads a field that is
    // offered.
    bonusScale->Rewind();
    OrderResultScreen::Show(immediately);
}

int ScreenOrderCompletionVarnel::ReadScale() {
    return bonusScale->GetCurrentFieldValue();
}

void ScreenOrderCompletionVarnel::SetUpMoney(int) {
    xText->SetText("x3");
    OnMoneyAdded();
}

void ScreenOrderCompletionVarnel::OnMoneyAdded() {
    moneyCount->SetText(std::to_string(moneyBoost));
    UpdateAdvertMoney();
}

void ScreenOrderCompletionVarnel::UpdateAdvertMoney() {
    moneyRewardBoost = ReadScale() * moneyBoost;
    moneyBoostedCount->SetText(std::to_string(moneyRewardBoost));
}

void ScreenOrderCompletionVarnel::OnOfferShown() {
    bonusScale->Show(false);
    bonusScale->Launch();
}

void ScreenOrderCompletionVarnel::OnAdsMediatorCallback(AdsMediator::ResultMediator resultMediator) {
    // After an abort the pointer swings again from the first field, and the base class does not
    // hear of the result.
    if (resultMediator == AdsMediator::ResultMediator::AdsAbort) return bonusScale->Launch();
    bonusScale->Stop();
    bonusScale->Hide(false);
    OrderResultScreen::OnAdsMediatorCallback(resultMediator);
}
