#pragma once

#include <vector>

/// One row of a loot table. A chance is in percent, for each cell; an influence is what the row's money then loses.
struct LootPallete {
    int _totalMoney = 0;
    int _bestPrizeChanse = 0;
    int _bestPrizeMoneyInflunce = 0;
    int _crystalChanse = 0;
    int _crystalMoneyInfluence = 0;
};

/// A loot table. With N rows it gives N x N prizes.
struct LootPrizeData {
    std::vector<LootPallete> _lootPallete;
};
