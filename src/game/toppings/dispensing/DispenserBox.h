#pragma once

#include "game/core/inventory/Database.h"
#include "game/core/inventory/Topping.h"
#include "game/toppings/dispensing/Dispenser.h"

class AdsMediator;
class Animator;

using ToppingList = std::vector<Inventory::Topping*>;

/// The box before the camera: common shakers or jars, and one that an advert unlocks.
class DispenserBox : public Component {
public:
    /// At most two of those owned, by chance, in catalogue order.
    ToppingList PickCommon() const;
    /// By chance one that an advert can still win; with none left, the last of the catalogue.
    Inventory::Topping& PickReward() const;

    /// Fills the slots in order; what does not fit is left out.
    void SetDecorators(const ToppingList& items);
    void SetRewardDecorator(Inventory::Topping& item);
    /// Calls back when the player may have it: at once, or for the locked reward after its advert.
    void TryGetDecorator(Dispenser& decorator, std::function<void(Dispenser&)> AfterGettingAction);
    /// Flies it back to its slot.
    void ReturnDecorator(Dispenser& decorator);

    std::vector<Ref<Node>> decoratorsPositions;
    Ref<Node> rewardDecorationPosition;
    Ref<Animator> rewardDecoratorAnimator;
    Ref<AdsMediator> adsMediator;
    /// Its children show while the reward is locked.
    Ref<Node> starsVFX;

    std::vector<Ref<Dispenser>> decorators;
    Ref<Dispenser> rewardDecorator;
    Inventory::Topping* inventoryRewardDecorator = nullptr;
    bool isRewardWatched = false;

protected:
    template <class Kind>
    static ToppingList CatalogueOf() {
        const std::vector<Kind*> items = Database::Instance().GetItemsByType<Kind>();
        return {items.begin(), items.end()};
    }

    /// Every item of the kind that this box holds.
    virtual ToppingList Catalogue() const = 0;
    virtual std::string RewardPlacement() const = 0;
    virtual std::string AnalyticsSource() const = 0;
    virtual void OnRewardWatched() {}

private:
    ToppingList WinnableItems() const;
    void AddRewardDecoratorToInventory();
    void AnimateReward(bool isOn);
};
