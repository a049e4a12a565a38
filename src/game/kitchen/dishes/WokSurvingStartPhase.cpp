/*
 * Drops an empty dish and stashes it as the order's dish only when it lands, so later phases find
 * it from that moment on.
 */
#include "game/kitchen/dishes/WokSurvingStartPhase.h"

#include "game/core/order/GameStash.h"
#include "game/kitchen/dishes/ISurvDish.h"
#include "game/kitchen/gauge/Libra.h"

void WokSurvingStartPhase::Launch(ISurvDish& wok) {
    _wok = wok;
    // Comes before the drop: a `ServingDish` gets its animator here, and `OnLanded` needs that for
    // the landing animation.
    wok.LaunchOnStartPhase(*this);
    Drop(wok.DishObject());
}

void WokSurvingStartPhase::LaunchLibra(std::vector<float> libraZones) {
    if (_libra) _libra->LaunchLibraDisplay(std::move(libraZones));
}

ISurvDish* WokSurvingStartPhase::Wok() const {
    return _wok.Get();
}

void WokSurvingStartPhase::OnLanded(Node& dish) {
    GameStash::SurvingDish = dish;
    GameStash::FinishDish = dish;
    _wok->AnimateFalling(false);
}
