/*
 * Builds a square grid of money cells, lets an item and a crystal displace some of them, then
 * shares each row's budget among the money cells left. The table's columns sit in member vectors
 * for one call only. They must be read first, because their length is the side of the grid, and
 * special prizes must come before the split, because they change both a row's budget and its count
 * of money cells.
 */
#include "game/progression/loot/LootGenerator.h"

#include <span>

#include "game/core/inventory/Database.h"
#include "game/core/save/PlayerData.h"

namespace {

/// Money prizes are multiples of this.
constexpr int MoneyStep = 10;

// Deferred names are tried in the order they were saved. Those the database does not know, or that
// have since become owned, are passed over.
const Inventory::Item* FirstOwedItem() {
    const Database& database = Database::Instance();
    for (const auto& deferred : PlayerData::Instance().deferredItems.Value()) {
        const Inventory::Item* item = database.GetItemByName(deferred.name);
        if (item && !database.IsOwned(item)) return item;
    }
    return nullptr;
}

bool Hits(int percent) {
    return Random().Int(0, 100) < percent;
}

int RoundedUp(int money) {
    return money % MoneyStep == 0 ? money : money - money % MoneyStep + MoneyStep;
}

/// Each cell gives up the odd part of a third of the budget, and one of them gets those parts back as a bonus.
void SplitMoney(int budget, std::span<LootPrize> row) {
    const int size = int(row.size());
    // With a budget of 100 and three money cells, 100 / 3 is 33, so `rest` is 3 and `bonus` is 9
    // rounded up to 10. The cells get 30, 30 and 40.
    const int rest = budget / 3 % MoneyStep;
    const int bonus = RoundedUp(rest * 3);
    const int moneyCells = int(std::ranges::count(row, PrizeType::Money, &LootPrize::_prizeType));
    bool isBonusGiven = false;
    for (int column = 0; column < size; ++column) {
        if (row[column]._prizeType != PrizeType::Money) continue;
        // Dividing here is safe from zero, since the loop has just found a money cell. Two cells
        // sharing 100 get 50 - 3 = 47 each, rounded up to 50.
        int money = budget / moneyCells - rest;
        if (!isBonusGiven && (Random().Int(0, size) == column || column == size - 1)) {
            money += bonus;
            isBonusGiven = true;
        }
        row[column]._value = RoundedUp(money);
    }
}

}  // namespace

std::vector<LootPrize> LootGenerator::GenerateLoot(const LootPrizeData& loot) {
    _bestPrize = FirstOwedItem();
    ReadTable(loot);
    const int size = RowCount();
    std::vector<LootPrize> grid(size * size, {PrizeType::Money, 0, "Money", nullptr});
    PlaceSpecialPrizes(grid);
    for (int row = 0; row < size; ++row) SplitMoney(_totalMoneys[row], std::span(grid).subspan(row * size, size));
    // `ReadTable` appends, so rows left over from this call would enlarge the next grid.
    ClearData();
    return grid;
}

void LootGenerator::ReadTable(const LootPrizeData& loot) {
    for (const LootPallete& row : loot._lootPallete) {
        _totalMoneys.push_back(row._totalMoney);
        _bestPrizeChanses.push_back(row._bestPrizeChanse);
        _bestPrizeInfluences.push_back(row._bestPrizeMoneyInflunce);
        _crystalChanses.push_back(row._crystalChanse);
        _crystalInfluences.push_back(row._crystalMoneyInfluence);
    }
}

void LootGenerator::PlaceSpecialPrizes(std::vector<LootPrize>& grid) {
    bool isBestPlaced = false;
    bool isCrystalPlaced = false;
    for (int cell = 0; cell < int(grid.size()); ++cell) {
        const int row = cell / RowCount();
        // The item has the first go at a cell, and the crystal rolls only if the item did not land
        // there.
        if (_bestPrize && Hits(_bestPrizeChanses[row]) && !isBestPlaced) {
            isBestPlaced = true;
            _totalMoneys[row] -= _bestPrizeInfluences[row];
            grid[cell] = {PrizeType::Item, 0, _bestPrize->name, _bestPrize->shopSprite};
        } else if (Hits(_crystalChanses[row]) && !isCrystalPlaced) {
            isCrystalPlaced = true;
            _totalMoneys[row] -= _crystalInfluences[row];
            grid[cell]._prizeType = PrizeType::Crystal;
        }
    }
}

void LootGenerator::ClearData() {
    _totalMoneys.clear();
    _bestPrizeChanses.clear();
    _bestPrizeInfluences.clear();
    _crystalChanses.clear();
    _crystalInfluences.clear();
}
