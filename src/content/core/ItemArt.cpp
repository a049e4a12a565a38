#include "content/core/ItemArt.h"

#include "engine/render/Icon.h"
#include "engine/render/Renderer.h"
#include "game/core/inventory/Item.h"

namespace {

constexpr int ShopIconSide = 264, ProgressIconSide = 576;
constexpr Color LockedColor = Color::Hex(0xB99B78), SilhouetteColor = Color::Hex(0x27407A);
/// Round plates share an outline, so a locked one keeps a little of its light and shade to be known by.
constexpr float LockedRelief = 0.35f;

/// The model turned as the item's view says, centred and one unit along its longest side: what the icons frame.
void BuildPose(Node& root, const std::string& modelPath, Vec3 rotation) {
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

/// Turns the pose so that a stage, which looks down by `PresentPitch`, sees it as the icon's camera does. Flat sides
/// then catch the light as they do in the icon, and are not tipped away from it.
Quat PresentTurn(float iconPitch) {
    return Quat::Euler(PresentPitch - iconPitch, 0, 0) * Quat::Euler(0, -IconStyle{}.yaw, 0);
}

void BuildPresent(Node& root, const std::string& posePath, float iconPitch) {
    Node& fitted = root.AddChild("Fitted");
    Node& turned = fitted.AddChild("Turned");
    turned.SetLocalRotation(PresentTurn(iconPitch));
    Instantiate(Resources::Template(posePath), turned).SetActive(true);
    // The corners of a turned box would stand well clear of a round plate, so every vertex is measured.
    const Quat tilt = Quat::Euler(-PresentPitch, 0, 0);
    const Bounds seen = Icon::SeenBounds(turned, tilt.Inverse());
    const Vec2 size = seen.Size().XY();
    if (size.x <= 0 || size.y <= 0) return;
    turned.SetLocalPosition(-(tilt.Inverse() * seen.Center()));
    fitted.SetLocalScale(std::min(PresentWidth / size.x, 1 / size.y));
}

std::string PosePath(const Inventory::Item& item) {
    return "Inventory/Poses/" + item.name;
}

SpritePtr PictureOf(const Inventory::Item& item, int side, std::optional<Color> silhouette = {}, float relief = 0) {
    const Inventory::Item::View& view = item.view;
    IconStyle style{.width = side, .height = side, .pitch = view.pitch, .silhouette = silhouette, .relief = relief};
    if (view.crop < 1) style.frame = Bounds::FromCenter({0, (1 - view.crop) / 2, 0}, Vec3(1, 1, 0.2) * view.crop);
    return Sprite::FromTexture(Icon::Of(PosePath(item), style, item.model.Path()));
}

}  // namespace

void DeriveItemArt(Inventory::Item& item) {
    if (item.model.IsEmpty()) return;
    const std::string pose = PosePath(item), present = "Inventory/Presents/" + item.name;
    Resources::RegisterTemplate(pose, [model = item.model.Path(), rotation = item.view.rotation](Node& root) {
        BuildPose(root, model, rotation);
    });
    Resources::RegisterTemplate(present,
                                [pose, pitch = item.view.pitch](Node& root) { BuildPresent(root, pose, pitch); });
    if (item.presentPrefabSoft.IsEmpty()) item.presentPrefabSoft = present;

    item.sprite = item.fillSprite = PictureOf(item, ProgressIconSide);
    item.progressSprite = PictureOf(item, ProgressIconSide, SilhouetteColor);
    if (!item.isInShop) return;
    item.shopSprite = PictureOf(item, ShopIconSide);
    item.shopLockedSprite = PictureOf(item, ShopIconSide, LockedColor, LockedRelief);
}
