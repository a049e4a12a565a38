/*
 * Starts the game through CoreTest and checks the item catalogue and its lazily loaded prefabs
 * against the live singletons. Remote settings have to be in place before Start, since the
 * catalogue is compared right after it. Ownership and selection go through Database, while the
 * owned list itself sits in PlayerData, so a test can empty it there and see Database answer
 * differently.
 */
#include "game/core/CoreTest.h"
#include "game/core/controls/LocalizationText.h"
#include "game/core/inventory/Character.h"
#include "game/core/inventory/Knife.h"

namespace {

using Catalogue = CoreTest;

TEST_F(Catalogue, ARemoteEntryOverridesEvenWhatItLeavesOut) {
    // Mika comes second, so the table has to be read past an entry that holds nothing but a name.
    ConfigureGame(R"("json_inventory":{"items":[{"name":"Nobody"},{"name":"Mika","сurrency":1,"price":500}]})");
    Start();
    const Inventory::Item& item = *Database::Instance().GetItemByName("Mika");
    EXPECT_EQ(item.price, 500);
    EXPECT_EQ(item.сurrency, Inventory::Item::Сurrency::Hard);
    // The entry says nothing of showName, and the result is false: an omitted field is reset, not
    // kept from the shipped item.
    EXPECT_FALSE(item.showName);
}

TEST_F(Catalogue, SelectionIsByExactKindAndFallsBackOnTheFirstOwned) {
    Start();
    Database& database = Database::Instance();
    PlayerData::Instance().inventory.SetValue({});
    EXPECT_EQ(database.GetSelectedItemByType<Inventory::Character>(), nullptr);
    EXPECT_EQ(database.GetSelectedItemByType<Inventory::Knife>(), database.GetItemByName("K_Default"));

    const auto characters = database.GetItemsByType<Inventory::Character>();
    // Granted in the order 2, 1, yet characters[1] is selected: the fallback follows the
    // catalogue, not the time of granting.
    database.Grant(characters.at(2));
    database.Grant(characters.at(1));
    EXPECT_EQ(database.GetSelectedItemByType<Inventory::Character>(), characters[1]);
    database.SelectItemByType(characters[2]);
    EXPECT_EQ(database.GetSelectedItemByType<Inventory::Character>(), characters[2]);
    EXPECT_EQ(database.GetInventoryItemsCount(typeid(Inventory::Character)), 2);
    // Two characters are owned, but asking for their base type counts none.
    EXPECT_EQ(database.GetInventoryItemsCount(typeid(Inventory::Item)), 0);
}

TEST_F(Catalogue, TheStarterPackIsGivenOnce) {
    Start();
    const size_t owned = PlayerData::Instance().inventory.Value().size();
    for (const Inventory::Item* item : Database::Instance().starterPack.items)
        EXPECT_TRUE(Database::Instance().IsOwned(item));
    // A second start with the pack already owned must leave the inventory at the same size.
    Start();
    EXPECT_EQ(PlayerData::Instance().inventory.Value().size(), owned);
}

TEST_F(Catalogue, ALinkLoadsOnceAndIgnoresASecondRequest) {
    Launch();
    Resources::RegisterTemplate("Test/Thing", [](Node&) {});
    const SoftLink link = "Test/Thing";
    std::vector<int> calls;
    link.LoadAsync(Owner::None(), [&](Node*) { calls.push_back(1); });
    link.LoadAsync(Owner::None(), [&](Node*) { calls.push_back(2); });
    EXPECT_EQ(link.GetData(), nullptr);
    driver->Step();
    // The link is loaded by now, so this callback runs at once, without another step. The second
    // request came while the first was pending and was dropped.
    link.LoadAsync(Owner::None(), [&](Node*) { calls.push_back(3); });
    EXPECT_THAT(calls, testing::ElementsAre(1, 3));

    // The template adds no such component, so the typed load gives null although the node exists.
    EXPECT_EQ(link.Load<LocalizationText>(), nullptr);
    SoftLink::UnloadAll();
    EXPECT_EQ(link.GetData(), nullptr);
    EXPECT_NE(link.Load(), nullptr);
}

}  // namespace
