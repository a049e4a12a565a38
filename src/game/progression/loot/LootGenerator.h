#pragma once

#include "game/progression/loot/LootPrize.h"
#include "game/progression/loot/LootPrizeData.h"

namespace Inventory {
class Item;
}

/// Lays prizes out on a square grid: money from each row's budget, at most one item and at most one crystal.
class LootGenerator {
public:
    /// The prizes, row by row.
    std::vector<LootPrize> GenerateLoot(const LootPrizeData& loot);
    void ClearData();
    /// The first declined present that the player still lacks, placed or not; null when there is none.
    const Inventory::Item* BestPrize() const { return _bestPrize; }

private:
    void ReadTable(const LootPrizeData& loot);
    void PlaceSpecialPrizes(std::vector<LootPrize>& grid);
    int RowCount() const { return int(_totalMoneys.size()); }

    // The columns of the table, while a list is being made.
    std::vector<int> _totalMoneys;
    std::vector<int> _bestPrizeChanses;
    std::vector<int> _bestPrizeInfluences;
    std::vector<int> _crystalChanses;
    std::vector<int> _crystalInfluences;
    const Inventory::Item* _bestPrize = nullptr;
};
