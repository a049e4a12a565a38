/*
 * Drops the filled dish and, alongside, lays the plate after half a second. Once landed, the dish
 * becomes a child of `_dishPlate`, and that node is stashed as the finished dish, so whoever moves
 * the plate moves the food too.
 */
#include "game/kitchen/dishes/WokSurvingFinishPhase.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/order/GameStash.h"
#include "game/toppings/plates/Plate.h"

namespace {

constexpr float PlateDelay = 0.5f;

}  // namespace

void WokSurvingFinishPhase::Launch(Node& wok) {
    _survingDish = wok;
    Drop(wok);
    StartTask(LayPlate());
}

Task WokSurvingFinishPhase::LayPlate() {
    // Hidden during the wait, so that the phase's own plate does not show before a chosen one
    // takes its place.
    _dishPlate->Require<MeshRenderer>().SetEnabled(false);
    co_await Wait(PlateDelay);
    if (GameStash::Plate) {
        GameStash::Plate->Self().SetPosition(_dishPlate->Position()).SetParent(_dishPlate);
    } else {
        _dishPlate->Require<MeshRenderer>().SetEnabled(true);
    }
}

void WokSurvingFinishPhase::OnLanded(Node& dish) {
    dish.SetParent(_dishPlate);
    GameStash::FinishDish = _dishPlate;
}
