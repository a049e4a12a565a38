#pragma once

#include "game/core/level/GamePhase.h"
#include "game/toppings/dispensing/ToppingPhase.h"

/// What the descriptors of the decorating and sauce phases share. Both skip until their mechanic is owned.
class ToppingPhaseData : public GamePhase {
public:
    void Execute() override;
    void Clear() override;
    void Prepare(LevelData*) override {}

    /// They need not be owned. Empty means two that are, by chance.
    ToppingList commonDecorators;
    /// Null means one by chance.
    Inventory::Topping* rewardDecorator = nullptr;
    Ref<ToppingPhase> phaseInstance;

protected:
    /// Reads the items, which must be of this kind.
    template <class Kind>
    void ReadItems(const DataReader& data) {
        std::vector<Kind*> common;
        Kind* reward = nullptr;
        data.Field("commonDecorators", common);
        data.Field("rewardDecorator", reward);
        commonDecorators.assign(common.begin(), common.end());
        rewardDecorator = reward;
    }

private:
    static void OnComplete();
};
