/*
 * Chooses which toppings lie in the box, creates them in their slots and decides when the player
 * may take one. Choosing and placing are separate steps, so a picked item appears only once it is
 * passed to the matching setter. A common dispenser is handed over at once, while the reward waits
 * for a finished advert, after which isRewardWatched lets it through directly.
 */
#include "game/toppings/dispensing/DispenserBox.h"

#include "engine/animation/Animator.h"
#include "game/customers/reactions/DishMainEffect.h"
#include "game/screens/ads/AdsMediator.h"
#include "game/toppings/RewardGrant.h"

namespace {

constexpr int MostCommonItems = 2;
constexpr int CommonPriority = 1, RewardPriority = 2;
constexpr float ReturnSeconds = 0.4f, StarSeconds = 1;

bool IsOwned(const Inventory::Topping* item) {
    return Database::Instance().IsOwned(item);
}

Dispenser& PutInSlot(const Inventory::Topping& item, Node& slot, int effectPriority) {
    Dispenser& decorator = Instantiate(item.decoratorPrefabSoft.Require<Dispenser>(), slot);
    decorator.PrepareDecorate();
    // The reward ranks 2 against 1 for the common ones, so its effect takes precedence on the
    // dish.
    if (decorator.DishMainEFfect()) decorator.DishMainEFfect()->SetOrder(effectPriority);
    return decorator;
}

}  // namespace

// Removes random entries until two are left, which keeps the order and rules out duplicates: A, B,
// C, D may lose B and then C, leaving A and D. With two or fewer owned, all of them stay.
ToppingList DispenserBox::PickCommon() const {
    ToppingList owned = Catalogue();
    std::erase_if(owned, std::not_fn(IsOwned));
    while (owned.size() > MostCommonItems) owned.erase(owned.begin() + Random().Int(0, int(owned.size())));
    return owned;
}

Inventory::Topping& DispenserBox::PickReward() const {
    const ToppingList winnable = WinnableItems();
    // The fallback needs a catalogue with at least one item.
    return winnable.empty() ? *Catalogue().back() : *Random().Pick(winnable);
}

ToppingList DispenserBox::WinnableItems() const {
    ToppingList items = Catalogue();
    // What stays is marked as a reward, is not for bonus levels and is not owned yet.
    std::erase_if(items, [](const Inventory::Topping* item) {
        return !item->isRewardDecorator || item->isBonusLevelDecorator || IsOwned(item);
    });
    return items;
}

void DispenserBox::SetDecorators(const ToppingList& items) {
    // Item i goes to position i, and ReturnDecorator relies on this when it looks up the slot by
    // index.
    for (size_t i = 0; i < std::min(items.size(), decoratorsPositions.size()); ++i) {
        decorators.emplace_back(PutInSlot(*items[i], *decoratorsPositions[i], CommonPriority));
    }
}

void DispenserBox::SetRewardDecorator(Inventory::Topping& item) {
    inventoryRewardDecorator = &item;
    rewardDecorator = PutInSlot(item, *rewardDecorationPosition, RewardPriority);
    AnimateReward(true);
    adsMediator->ShowOffer(RewardPlacement());
    Log::Info("trackRewardedOffer: {}", item.adRewardName);
}

void DispenserBox::TryGetDecorator(Dispenser& decorator, std::function<void(Dispenser&)> AfterGettingAction) {
    if (&decorator != rewardDecorator.Get() || isRewardWatched) {
        AfterGettingAction(decorator);
        return;
    }
    adsMediator->SetAction([this, AfterGettingAction](AdsMediator::ResultMediator result) {
        // Any other result leaves the reward locked and does not call back.
        if (result != AdsMediator::ResultMediator::AdsDone) return;
        Log::Info("Reward: {}", inventoryRewardDecorator->adRewardName);
        AddRewardDecoratorToInventory();
        AfterGettingAction(*rewardDecorator);
        AnimateReward(false);
        // Set after the callback, so code that runs inside AfterGettingAction still finds the
        // reward locked.
        isRewardWatched = true;
        OnRewardWatched();
    });
    adsMediator->TakeOffer();
}

void DispenserBox::AddRewardDecoratorToInventory() {
    // The last one is only lent, so that the reward slot always has something to offer.
    if (WinnableItems().size() < 2 || inventoryRewardDecorator->isBonusLevelDecorator) return;
    // With 2 winnable items this grants one and leaves 1, which later adverts only lend.
    GrantForAdvert(*inventoryRewardDecorator, AnalyticsSource());
}

void DispenserBox::ReturnDecorator(Dispenser& decorator) {
    const auto found = std::ranges::find(decorators, &decorator, &Ref<Dispenser>::Get);
    // The reward is not in the list, so its index becomes 0, but the next line gives it its own
    // slot and ignores the index.
    const size_t index = found == decorators.end() ? 0 : found - decorators.begin();
    const Node& slot = &decorator == rewardDecorator.Get() ? *rewardDecorationPosition : *decoratorsPositions[index];
    Tween::Move(decorator, slot.Position(), ReturnSeconds);
    Tween::LocalRotateTo(decorator, Quat::Identity, ReturnSeconds);
}

void DispenserBox::AnimateReward(bool isOn) {
    if (!rewardDecoratorAnimator || !starsVFX) return;
    // Speed 0 freezes the animation at its current pose, while the stars shrink away over a
    // second.
    rewardDecoratorAnimator->SetSpeed(isOn ? 1 : 0);
    for (Node* star : starsVFX->Children()) Tween::Scale(star, isOn ? 1 : 0, StarSeconds);
}
