/*
 * Fills a shop tab with item cells and carries each through buying, winning by advert and
 * selecting. SetItemsInfo filters and sorts the candidates, and FillCell gives each cell a state
 * worked out from the saved data. That state then decides what a click or a finished advert does.
 * Buying and winning both grant the item through the Database first and then update the cells,
 * which are not sorted again. The balances in PlayerData are shared with the counters of
 * ScreenInventory, so a purchase refreshes those and the other cells of this tab too.
 */
#include "game/progression/shop/ItemsView.h"

#include "engine/ui/RectTransform.h"
#include "game/core/inventory/Database.h"
#include "game/core/level/Runtime.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/progression/ItemAnalytics.h"
#include "game/progression/presents/ScreenGiveItem.h"
#include "game/progression/shop/ScreenInventory.h"
#include "game/screens/ads/AdsMediator.h"
#include "game/screens/start/ScreenStartGame.h"

namespace InventoryScreen {
namespace {

using enum Item::ItemState;
using Currency = Inventory::Item::Сurrency;

constexpr float PopSeconds = 0.2f;
constexpr float PopInterval = 0.1f;

// Finds the saved entry with the item's name, or null if there is none. The pointer leads into the
// saved list itself, so use it before that list changes.
template <class Entry>
const Entry* EntryOf(const PlayerPrefsData<std::vector<Entry>>& list, const Inventory::Item& item) {
    const auto found = std::ranges::find(list.Value(), item.name, &Entry::name);
    return found == list.Value().end() ? nullptr : &*found;
}

// Every currency but Hard falls to money, the advert ones included, so the result means something
// only for items that are sold for money or crystals.
PlayerPrefsData<int>& BalanceFor(const Inventory::Item& item) {
    PlayerData& data = PlayerData::Instance();
    return item.сurrency == Currency::Hard ? data.crystals : data.money;
}

bool CanAfford(const Inventory::Item& item) {
    return BalanceFor(item) >= item.price;
}

// Ownership is checked first, so an owned item stays usable even if it can't be bought or its
// price is out of reach. For the two currencies that need an earlier meeting, an entry in the
// matching saved list is what turns Closed into an advert offer.
Item::ItemState StateOf(const Inventory::Item& item) {
    const PlayerData& data = PlayerData::Instance();
    if (const auto* owned = EntryOf(data.inventory, item)) return owned->isSelected ? Selected : Opened;
    if (!item.canBuy) return Closed;
    switch (item.сurrency) {
        case Currency::Soft: return CanAfford(item) ? CanBuy : NotEnoughMoney;
        case Currency::Hard: return CanAfford(item) ? CanBuyByCrystals : NotEnoughCrystals;
        case Currency::AdsAfterShowInPresent: return EntryOf(data.deferredItems, item) ? CanGetByReward : Closed;
        case Currency::CharacterAds: return EntryOf(data.rewardCharacters, item) ? CanPlayByReward : Closed;
        default: return CanGetByReward;
    }
}

void TrackGain(const Inventory::Item& item, MoxKit::ItemSource source) {
    ItemAnalytics::TrackGain(item, source, "shop");
    Log::Info("TrackItem {}", item.name);
}

// Buy calls this before it takes the price, so the balance reported is the one before payment.
void TrackPurchase(const Inventory::Item& item) {
    if (item.сurrency == Currency::Hard) {
        MoxKit::trackHardOutcome(item.price, BalanceFor(item), "hard_money_place_shop");
        TrackGain(item, MoxKit::ItemSource::HardCurrency);
    } else {
        MoxKit::trackSoftOutcome(item.price, BalanceFor(item), "soft_money_place_shop");
        TrackGain(item, MoxKit::ItemSource::SoftCurrency);
    }
}

// The scale drops to 0 at once, so a cell stays unseen through any delay the caller adds to the
// tween.
Tween PopIn(Item& cell) {
    return Tween::Scale(cell.Self().SetLocalScale(0), 1, PopSeconds);
}

}  // namespace

void ItemsView::SetItemsInfo(std::vector<Inventory::Item*> candidates) {
    inventoryItems = std::move(candidates);
    std::erase_if(inventoryItems, [](const Inventory::Item* item) { return !item->isVisible; });
    // False sorts before true, so an owned item with order 5 comes before one not owned with order
    // 1. Equal keys keep the order of the candidates.
    std::ranges::stable_sort(inventoryItems, {}, [](const Inventory::Item* item) {
        return std::pair(!Database::Instance().IsOwned(item), item->order);
    });
    // Rows are made only when there are none; later calls refill the same cells until ClearItems
    // drops them.
    if (shells.empty()) SetShells(int(inventoryItems.size()));

    items.clear();
    for (const auto& shell : shells) {
        for (const auto& cell : shell->Items()) {
            const size_t index = items.size();
            cell->SetActive(index < inventoryItems.size());
            // `items` stops growing once each item has a cell, so the index stays at this size and
            // the cells left over in the last row are only hidden.
            if (index == inventoryItems.size()) continue;
            items.push_back(cell);
            FillCell(*cell, *inventoryItems[index]);
            // Cells appear one after another: the first starts after 0.1 s, the tenth after 1 s.
            PopIn(*cell).Delay(PopInterval * float(index + 1));
        }
    }
}

void ItemsView::SetShells(int count) {
    // Rounds up to whole rows: with 3 cells in a row, 7 items would start rows at 0, 3 and 6.
    for (int first = 0; first < count; first += InventoryShell::CellCount) {
        shells.push_back(Instantiate(inventoryShellPrefab, this));
        Instantiate(separatorPrefab, this);
    }
    Instantiate(commingSoonPrefab, this);
    Instantiate(itemsViewBottomPrefab, this);

    RectTransform& content = RectTransform::Of(Self().Parent());
    // The scrolled parent gets its height by sum, not by measuring: 3 rows of 300 with separators
    // of 20 and a bottom of 100 make 3 * 320 + 200 = 1160.
    content.SetSize({content.Size().x, float(shells.size()) * (shellHeight + separatorHeight) + 2 * bottomHeight});
    content.SetAnchoredPosition({content.AnchoredPosition().x, 0});
}

void ItemsView::FillCell(Item& cell, const Inventory::Item& item) {
    // A cell can be filled more than once, and one click must not run several handlers.
    cell.OnButtonClick.Clear();
    cell.OnButtonClick.Subscribe(this, [this](Item& clicked) { OnItemClick(clicked); });
    cell.SetItemInfo(item);
    cell.SetCoast(item.price);
    cell.SetShowLabel(item.showName);
    // Needs the item set above, because OfferForAdvert reads both the state and the item back from
    // the cell.
    cell.SetState(StateOf(item));
    if (cell.State() == CanGetByReward || cell.State() == CanPlayByReward) OfferForAdvert(cell);
    cell.SetItemName(item.presentName);
    cell.SetIcon(item.shopSprite);
    cell.SetLockedIcon(item.shopLockedSprite);
    cell.SetIconScaleAndOffset(item.iconScale, item.iconOffset);
}

void ItemsView::OfferForAdvert(Item& cell) {
    // The handler is picked while the state still tells a character from an ordinary item. The
    // action holds the cell by reference, so the cell must outlive the offer.
    const auto onRewarded =
        cell.State() == CanPlayByReward ? &ItemsView::OnCharacterRewarded : &ItemsView::OnItemRewarded;
    cell.Adsmediator()->ShowOffer(cell.ItemInfo().adRewardNameShop);
    cell.Adsmediator()->SetAction([this, &cell, onRewarded](AdsMediator::ResultMediator result) {
        if (result == AdsMediator::ResultMediator::AdsDone) (this->*onRewarded)(cell);
    });
}

// Works in one direction only: a cell marked as too dear does not become buyable here when the
// balance grows. The state checks keep advert items out, whose price says nothing about their
// offer.
void ItemsView::UpdateItemsStates() {
    for (const auto& cell : items) {
        if (CanAfford(cell->ItemInfo())) continue;
        if (cell->State() == CanBuy) cell->SetState(NotEnoughMoney);
        if (cell->State() == CanBuyByCrystals) cell->SetState(NotEnoughCrystals);
    }
}

void ItemsView::ClearItems() {
    DestroyChildren(this);
    shells.clear();
    items.clear();
}

void ItemsView::OnItemClick(Item& cell) {
    switch (cell.State()) {
        case CanBuy:
        case CanBuyByCrystals: Buy(cell); break;
        case Opened:
            // Leaves at most one select button on show in the tab, even when the clicked item
            // can't be selected itself.
            Reopen(SelectButtonShowed);
            if (cell.ItemInfo().canSelect) cell.SetState(SelectButtonShowed);
            break;
        case SelectButtonShowed: SelectItem(cell); break;
        case Closed: cell.ShowPlayToUnlockNotification(); break;
        case NotEnoughMoney: cell.ShowNotEnoughMoneyNotification(); break;
        case NotEnoughCrystals: cell.ShowNotEnoughCrystalsNotification(); break;
        // Nothing to do for the advert states, as the action set in OfferForAdvert handles them.
        case CanGetByReward:
        case CanPlayByReward:
        case Selected: break;
    }
}

void ItemsView::Buy(Item& cell) {
    const Inventory::Item& item = cell.ItemInfo();
    // The state of the cell may be older than the balance, so the price is checked again before
    // anything is taken.
    if (!CanAfford(item)) return;
    TrackPurchase(item);
    BalanceFor(item).SetValue(BalanceFor(item) - item.price);
    Database::Instance().Grant(&item);
    Tween::PunchScale(cell, {0.3, 0.3, 0}, PopSeconds);
    UIScreens::Instance().GetElement<ScreenInventory>()->UpdateCounters();
    // Must follow the payment. With 100 coins and a price of 60, 40 are left, so even the bought
    // cell turns to NotEnoughMoney until ShowAsOwned corrects it.
    UpdateItemsStates();
    ShowAsOwned(cell);
    ShowGiveItemScreen(item);
}

void ItemsView::OnItemRewarded(Item& cell) {
    const Inventory::Item& item = cell.ItemInfo();
    Database::Instance().Grant(&item);
    ShowAsOwned(cell);
    PopIn(cell);
    ShowGiveItemScreen(item);
    TrackGain(item, MoxKit::ItemSource::Ads);
}

// Unlike other rewards, a character is not selected and gets no present screen. If a level belongs
// to it, that level is loaded first and then started; otherwise the player stays in the shop.
void ItemsView::OnCharacterRewarded(Item& cell) {
    const Inventory::Item& character = cell.ItemInfo();
    Database::Instance().Grant(&character);
    cell.SetState(Opened);
    PopIn(cell);
    TrackGain(character, MoxKit::ItemSource::Ads);
    if (LevelData* level = Runtime::Instance().GetLevelDataByPersonName(character.name)) {
        Runtime::Instance().LoadDetachedLevel(level);
        UIScreens::Instance().GetElement<ScreenStartGame>()->OnTapToStart();
    }
}

void ItemsView::ShowAsOwned(Item& cell) {
    // Set before selecting, because SelectItem returns early for an item that can't be selected,
    // and that cell must still show as owned.
    cell.SetState(Opened);
    SelectItem(cell);
}

void ItemsView::SelectItem(Item& cell) {
    if (!cell.ItemInfo().canSelect) return;
    Database::Instance().SelectItemByType(&cell.ItemInfo());
    // Has to come before the new cell is marked, or it would be reopened along with the old one.
    Reopen(Selected);
    cell.SetState(Selected);
}

void ItemsView::Reopen(Item::ItemState state) {
    for (const auto& cell : items) {
        if (cell->State() == state) cell->SetState(Opened);
    }
}

void ItemsView::ShowGiveItemScreen(const Inventory::Item& item) {
    const Ref<ScreenGiveItem> screen = UIScreens::Instance().GetElement<ScreenGiveItem>();
    screen->SetItem(item.presentPrefabSoft.Load());
    screen->SetItemInfo(item);
    screen->Show(false);
}

}  // namespace InventoryScreen
