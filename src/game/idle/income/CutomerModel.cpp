/*
 * Turns wall-clock time into a customer's waiting reward, so time spent outside the game earns
 * too, while the figure is made and destroyed separately without touching the money.
 */
#include "game/idle/income/CutomerModel.h"

#include "engine/platform/Clock.h"
#include "game/core/inventory/Character.h"
#include "game/idle/income/Customer.h"
#include "game/idle/income/CustomerSlot.h"
#include "game/idle/income/IdleModel.h"

namespace Idle {
namespace {

constexpr int64_t TicksPerMicrosecond = 10, TicksPerSecond = 10'000'000;
constexpr int64_t TicksBefore1970 = 621'355'968'000'000'000;
constexpr int64_t TicksMask = (int64_t(1) << 62) - 1;
constexpr int64_t LocalTimeKind = std::numeric_limits<int64_t>::min();

int64_t TicksNow() {
    return TicksBefore1970 + Clock::Now().time_since_epoch().count() * TicksPerMicrosecond;
}

}  // namespace

void CutomerModel::Tick(const IdleModel& model) {
    if (slot.empty()) return;
    const int64_t now = TicksNow();
    // The first tick has nothing to measure from, so it only stamps the time.
    if (lastTimeReward != 0) {
        const double elapsed = double(now - (lastTimeReward & TicksMask)) / TicksPerSecond;
        // Leaving without a new stamp lets the time go on adding up towards the next payment.
        if (elapsed <= model.delayReward || model.delayReward <= 0) return;
        // Parts of a period count, parts of a second do not: 50.7 s at a delay of 20 give 50 / 20
        // = 2.5 periods, or 5 money at a base of 2.
        const float periods = std::floor(float(elapsed)) / model.delayReward;
        if (periods <= 0) return;
        resultReward = periods * model.baseReward;
    }
    lastTimeReward = now | LocalTimeKind;
}

void CutomerModel::LaunchView(IdleModel& model) {
    timeViewMoneyReward = float(Random().Int(0, 2));
    const auto found = std::ranges::find(model.customerPrefabs, name, &Inventory::Character::name);
    character = found == model.customerPrefabs.end() ? nullptr : *found;
    if (!character || !slotView) return;
    const Customer* figure = character->customerPrefabSoft.Load<Customer>();
    if (!figure) return;
    customerView = Instantiate(*figure, slotView->Self().Position(), slotView->Self().Rotation(), model);
    customerView->OnSit();
}

void CutomerModel::StopView() {
    Destroy(customerView);
    customerView = nullptr;
    slotView = nullptr;
}

}  // namespace Idle
