/*
 * Starts the spice phase or passes straight on to the next one. Execute copies the plate's rolls,
 * checks that some remain and that the mechanic is owned, and then Start places the phase before
 * the camera and hands over rolls and spices. Clear destroys the instance that Start made.
 */
#include "game/toppings/spice/SprinklingPhaseData.h"

#include "game/core/controls/WidgetTutorial.h"
#include "game/core/inventory/Database.h"
#include "game/core/order/GameCycle.h"
#include "game/core/order/GameStash.h"
#include "game/core/world/Eye.h"
#include "game/toppings/pour/ToppingTips.h"
#include "game/toppings/spice/SprinklingPhase.h"

namespace {

constexpr Vec2 SelectTipPosition{0, -300};
constexpr Vec3 RowViewportPoint{0.5, 0.15, 8};
constexpr size_t CommonSpiceCount = 2;

}  // namespace

void SprinklingPhaseData::Read(const DataReader& data) {
    data.Field("commonSpice", commonSpice);
    data.Field("specialRewardSpice", specialRewardSpice);
}

void SprinklingPhaseData::Execute() {
    std::vector<Ref<Node>> rolls = GameStash::RollsOnPlate;
    // Flavoring dereferences each piece it moves to, so empty references are dropped from this
    // copy first.
    std::erase_if(rolls, [](const Ref<Node>& roll) { return !roll; });

    isAvaliable = !rolls.empty() && Database::Instance().IsOwned(phaseSoft.Require<SprinklingPhase>().MechanicItem());
    if (isAvaliable) {
        Start(rolls);
    } else {
        GameCycle::Instance().ToNextPhase();
    }
}

void SprinklingPhaseData::Start(const std::vector<Ref<Node>>& rolls) {
    if (!ToppingTips::AreLearnt()) {
        ToppingTips::Widget()
            .ShowTutor("tutorial_select_topping")
            .SetIsEverlasting(true)
            .SetWindowPosition(SelectTipPosition);
    }

    Eye& eye = Eye::Instance();
    const Vec3 position = eye.MainCamera().ViewportToWorldPoint(RowViewportPoint);
    phaseInstance = Instantiate(phaseSoft.Require<SprinklingPhase>(), position, eye.Self().Rotation(), eye);

    Flavoring& flavoring = phaseInstance->Flavoring();
    flavoring.AddRolls(rolls);
    // One special spice with three common ones, say, falls back to the defaults as a whole; the
    // two sets are never mixed.
    if (commonSpice.size() == CommonSpiceCount && specialRewardSpice) {
        flavoring.SetFlavorings(commonSpice, specialRewardSpice);
    } else {
        flavoring.SetDefaultFlavorings();
    }
}

void SprinklingPhaseData::Clear() {
    Destroy(std::exchange(phaseInstance, nullptr));
}
