#include "drive/gallery/Gallery.h"
#include "engine/base/TypeName.h"
#include "engine/render/Texture.h"
#include "game/core/inventory/ItemAssets.h"

namespace {

/// Each item by the picture that the game derives from its model, a sheet for each kind.
const GalleryGroup group("items", [](Gallery& gallery) {
    gallery.NewGame().StartDisplay();
    std::map<std::string, std::vector<const Inventory::Item*>> itemsByKind;
    for (const Inventory::Item* item : ItemAssets::All()) {
        const std::string kind = TypeName(typeid(*item));
        if (item->sprite) itemsByKind[kind.substr(kind.rfind(':') + 1)].push_back(item);
    }
    for (const auto& [kind, items] : itemsByKind) {
        gallery.BeginSheet(kind);
        for (const Inventory::Item* item : items) {
            Texture& picture = *item->sprite->TextureAt(1);
            if (picture.AwaitsFirstDraw()) picture.PaintFirstDraw(true);
            gallery.AddImage(item->name, picture.Pixels());
        }
    }
});

}  // namespace
