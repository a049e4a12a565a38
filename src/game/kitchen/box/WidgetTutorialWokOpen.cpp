/*
 * Records the box tutorial as seen as soon as the hint shows, and tells the folding phase when the
 * hint fades out.
 */
#include "game/kitchen/box/WidgetTutorialWokOpen.h"

#include "game/core/order/GameStash.h"
#include "game/core/save/PlayerData.h"
#include "game/kitchen/box/WokSurvingPhase.h"
#include "game/kitchen/dishes/Wok.h"

void WidgetTutorialWokOpen::Show(bool immediately) {
    PlayerData::Instance().tutorials.Value().isShowedWok = true;
    GestureHint::Show(immediately);
}

void WidgetTutorialWokOpen::Hide(bool immediately) {
    const Wok* box = GameStash::SurvingDish ? GameStash::SurvingDish->Get<Wok>() : nullptr;
    // An immediate hide, as from the phase's own OnDestroy, leaves the phase untouched.
    if (!immediately && box && box->WokSurvingPhase()) box->WokSurvingPhase()->SetIsTutorialInShowProcess(false);
    GestureHint::Hide(immediately);
}
