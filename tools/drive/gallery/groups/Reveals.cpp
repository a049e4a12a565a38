#include "drive/gallery/Gallery.h"
#include "engine/base/TypeName.h"
#include "game/core/inventory/ItemAssets.h"
#include "game/core/screens/UIScreens.h"
#include "game/progression/presents/ScreenGiveItem.h"

#include <map>

namespace {

/// How long the give-item screen takes to grow its model and name it.
constexpr float GrownSeconds = 2.8f;

/// Every item of the shop as the give-item screen shows it off once it has grown, a sheet for each kind.
const GalleryGroup group("rewards", [](Gallery& gallery) {
    Driver& game = gallery.NewGame();
    game.Wait(1.5);
    std::map<std::string, std::vector<const Inventory::Item*>> itemsByKind;
    for (const Inventory::Item* item : ItemAssets::All()) {
        const std::string kind = TypeName(typeid(*item));
        if (item->isInShop && !item->presentPrefabSoft.IsEmpty()) {
            itemsByKind[kind.substr(kind.rfind(':') + 1)].push_back(item);
        }
    }
    const Ref<ScreenGiveItem> screen = UIScreens::Instance().GetElement<ScreenGiveItem>();
    for (const auto& [kind, items] : itemsByKind) {
        gallery.BeginSheet("reveal-" + kind, 6, 300);
        for (const Inventory::Item* item : items) {
            screen->SetItem(item->presentPrefabSoft.Load());
            screen->SetItemInfo(*item);
            screen->Show(false);
            game.Wait(GrownSeconds);
            gallery.AddFrame(item->name);
            screen->TakePresent();
            game.Wait(0.6);
        }
    }
});

}  // namespace
