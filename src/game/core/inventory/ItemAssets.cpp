/*
 * Builds the catalogue of items from JSON files in two passes. The first makes each item, of the
 * kind its file names, and enters it in a map by name; the second fills in the fields, when
 * references to other items can be resolved. Between the passes a list carries each item with its
 * unread text. The map owns the items, and what callers get are plain pointers to them.
 */
#include "game/core/inventory/ItemAssets.h"

#include "engine/base/DataFiles.h"
#include "game/core/data/KindRegistry.h"
#include "game/core/inventory/Character.h"
#include "game/core/inventory/Decorator.h"
#include "game/core/inventory/DrapedFood.h"
#include "game/core/inventory/Grater.h"
#include "game/core/inventory/Knife.h"
#include "game/core/inventory/Mechanic.h"
#include "game/core/inventory/Plate.h"
#include "game/core/inventory/Present.h"
#include "game/core/inventory/SalatFood.h"
#include "game/core/inventory/Sauce.h"

namespace {

using Inventory::Item;

auto& itemsByName = RunStatic<std::map<std::string, std::unique_ptr<Item>>>();

/// An item that has its name, and the text from which the rest of it is still to be read.
struct Declared {
    Item* item;
    DataReader file;
    DataReader entry;
};

void RegisterKinds() {
    KindRegistry<Item>::Add<Inventory::Character>();
    KindRegistry<Item>::Add<Inventory::Decorator>();
    KindRegistry<Item>::Add<Inventory::DrapedFood>();
    KindRegistry<Item>::Add<Inventory::Grater>();
    KindRegistry<Item>::Add<Inventory::Knife>();
    KindRegistry<Item>::Add<Inventory::Mechanic>();
    KindRegistry<Item>::Add<Inventory::Plate>();
    KindRegistry<Item>::Add<Inventory::Present>();
    KindRegistry<Item>::Add<Inventory::SalatFood>();
    KindRegistry<Item>::Add<Inventory::Sauce>();
}

void DeclareItems(const DataReader& file, std::vector<Declared>& declared) {
    for (const DataReader& entry : file.Member("items").Elements()) {
        auto item = KindRegistry<Item>::Make(file.Member("kind"));
        entry.Require("name", item->name);
        // A duplicate ends the declaring of this file, but the entries before it stay and are
        // read.
        if (itemsByName.contains(item->name)) entry.Member("name").Fail("another item has this name");
        // The plain pointer is taken before the next line moves ownership into the map; the object
        // itself stays where it is.
        declared.push_back({item.get(), file.About(item->name), entry.About(item->name)});
        itemsByName[item->name] = std::move(item);
    }
}

void ReadItem(const Declared& declared) {
    // Defaults go first so that the entry wins: a default price of 100 and an entry's 250 give
    // 250.
    if (declared.file.Has("defaults")) {
        declared.item->Read(declared.file.Member("defaults"));
        declared.file.Member("defaults").RejectUnread();
    }
    declared.item->Read(declared.entry);
    declared.entry.RejectUnread();
}

}  // namespace

void ItemAssets::Load() {
    RegisterKinds();
    // Items may name one another, so all are made before any is read.
    std::vector<Declared> declared;
    for (const std::string& file : DataFiles::List("items", ".json")) {
        LogDataErrors([&] { DeclareItems(DataReader::File(file), declared); });
    }
    // Each item has its own guard, so a fault in one does not stop the others; the faulty one
    // stays in the map.
    for (const Declared& item : declared) LogDataErrors([&] { ReadItem(item); });
}

std::vector<Item*> ItemAssets::All() {
    std::vector<Item*> items;
    for (const auto& [name, item] : itemsByName) items.push_back(item.get());
    return items;
}

Item* ItemAssets::Find(const std::string& name) {
    const auto found = itemsByName.find(name);
    return found == itemsByName.end() ? nullptr : found->second.get();
}
