/*
 * Visits the shop and buys at most one item for each kind of offer. PlayShop asks TakeOne for each
 * kind, TakeOne searches the cells of all tabs, and TapShopCell brings the chosen cell into view
 * and taps it. The buying happens once per level and only for a good player, while "Back" is
 * tapped on every visit.
 */
#include "drive/player/Script.h"
#include "drive/player/progression/ShopPlay.h"
#include "game/core/screens/UIScreens.h"
#include "game/progression/shop/ItemsView.h"
#include "game/progression/shop/ScreenInventory.h"
#include "game/progression/shop/TabButton.h"

using InventoryScreen::InventoryTab;
using ShopCell = InventoryScreen::Item;

namespace {

/// Takes the cheapest item that is offered in this way, if there is one.
void TakeOne(Hand& hand, ShopCell::ItemState offer) {
    Ref<InventoryTab> bestTab;
    Ref<ShopCell> best;
    for (const auto& tab : UIScreens::Instance().GetElement<ScreenInventory>()->Tabs()) {
        for (const auto& cell : tab->ItemsView()->Cells()) {
            // Equal prices are skipped too, so the first of them stays: with 300, 200 and 200 on
            // offer, the second cell is taken.
            if (cell->State() != offer || (best && best->ItemInfo().price <= cell->ItemInfo().price)) continue;
            bestTab = tab;
            best = cell;
        }
    }
    if (best && TapShopCell(hand, bestTab, best)) hand.Wait(0.7f);
}

void PlayShop(Hand& hand) {
    using enum ShopCell::ItemState;
    hand.Wait(1.5f);
    if (hand.PlaysWell() && hand.OncePerLevel("shopping")) {
        // The cells are read afresh for each offer, so a state changed by one purchase counts in
        // the next search.
        for (const ShopCell::ItemState offer : {CanBuy, CanBuyByCrystals, CanGetByReward}) TakeOne(hand, offer);
    }
    hand.TapButton("Back", 1);
}

const ScreenScript shop("INVENTORY_SCREEN", PlayShop);

}  // namespace

bool TapShopCell(Hand& hand, Ref<InventoryTab> tab, Ref<ShopCell> cell) {
    constexpr int MostDrags = 12;
    constexpr float Lowest = 220, Highest = 1300, DragLength = 500;
    if (!hand.TapNode(tab->chooseTabButton->Self(), 1)) return false;
    hand.Wait(0.6f);
    for (int drag = 0; drag < MostDrags; ++drag) {
        // The position is read again after each drag. At y = 100 the finger moves by +500, at y =
        // 1400 by -500. That is less than the 1080 between the bounds, so a cell that keeps pace
        // with the finger cannot jump past them.
        const float y = cell->Self().Position().y;
        if (y > Lowest && y < Highest) break;
        hand.Press();
        hand.MoveBy({0, y < Lowest ? DragLength : -DragLength}, 0.3f);
        hand.Wait(0.2f);
        hand.Release();
        hand.Wait(0.5f);
    }
    // The label is aimed at only after the cell has had time to grow to full scale.
    hand.WaitUntil([&] { return cell->Self().LocalScale().x >= 1; });
    hand.Tap(cell->labelObject->Position().XY());
    return true;
}
