#include "content/core/ItemArt.h"

#include "engine/render/Icon.h"
#include "engine/render/Renderer.h"
#include "game/core/inventory/Item.h"

namespace {

constexpr int ShopIconSide = 264, ProgressIconSide = 576;
constexpr Color LockedColor = Color::Hex(0xB99B78), SilhouetteColor = Color::Hex(0x27407A);
/// Round plates share an outline, so a locked one keeps a little of its light and shade to be known by.
constexpr float LockedRelief = 0.35f;

void BuildPresent(Node& root, const std::string& modelPath, Vec3 rotation) {
    Node& fitted = root.AddChild("Fitted");
    Node& turned = fitted.AddChild("Turned", {}, rotation);
    Instantiate(Resources::Template(modelPath), turned).SetActive(true);
    Bounds bounds;
    for (const Renderer* renderer : turned.GetAllInChildren<Renderer>()) {
        if (!renderer->LocalBounds().IsEmpty()) bounds.Encapsulate(renderer->WorldBounds());
    }
    if (bounds.Size().MaxComponent() <= 0) return;
    turned.SetLocalPosition(-bounds.Center());
    fitted.SetLocalScale(1 / bounds.Size().MaxComponent());
}

std::string PresentPath(const Inventory::Item& item) {
    return "Inventory/Presents/" + item.name;
}

SpritePtr PictureOf(const Inventory::Item& item, int side, std::optional<Color> silhouette = {}, float relief = 0) {
    const Inventory::Item::View& view = item.view;
    IconStyle style{.width = side, .height = side, .pitch = view.pitch, .silhouette = silhouette, .relief = relief};
    if (view.crop < 1) style.frame = Bounds::FromCenter({0, (1 - view.crop) / 2, 0}, Vec3(1, 1, 0.2) * view.crop);
    return Sprite::FromTexture(Icon::Of(PresentPath(item), style, item.model.Path()));
}

}  // namespace

void DeriveItemArt(Inventory::Item& item) {
    if (item.model.IsEmpty()) return;
    const std::string path = PresentPath(item);
    Resources::RegisterTemplate(path, [model = item.model.Path(), rotation = item.view.rotation](Node& root) {
        BuildPresent(root, model, rotation);
    });
    if (item.presentPrefabSoft.IsEmpty()) item.presentPrefabSoft = path;

    item.sprite = item.fillSprite = PictureOf(item, ProgressIconSide);
    item.progressSprite = PictureOf(item, ProgressIconSide, SilhouetteColor);
    if (!item.isInShop) return;
    item.shopSprite = PictureOf(item, ShopIconSide);
    item.shopLockedSprite = PictureOf(item, ShopIconSide, LockedColor, LockedRelief);
}
