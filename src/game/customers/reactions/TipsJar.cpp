/*
 * Finds the tea bank on the next order's table and returns its node, or null without either.
 */
#include "game/customers/reactions/TipsJar.h"

#include "game/core/order/GameCycle.h"
#include "game/core/order/OrderTable.h"
#include "game/idle/tips/TeaBank.h"

Node* TipsJar() {
    const Ref<OrderTable> table = GameCycle::Instance().NextOrderTable;
    return table && table->teaBank ? &table->teaBank->Self() : nullptr;
}
