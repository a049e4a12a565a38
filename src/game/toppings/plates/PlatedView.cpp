/*
 * Moves and turns the camera together over half a second, adding the offset to the finished dish's
 * position without rotating it.
 */
#include "game/toppings/plates/PlatedView.h"

#include "game/core/order/GameStash.h"
#include "game/core/world/Eye.h"

void PlatedView::OnStart() {
    constexpr float Seconds = 0.5f;
    if (GameStash::SurvingDish || !GameStash::FinishDish) return;
    Tween::Move(Eye::Instance(), GameStash::FinishDish->Position() + offset, Seconds);
    Tween::RotateTo(Eye::Instance(), Quat::Euler(euler), Seconds);
}
