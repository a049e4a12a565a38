/*
 * Builds the pieces of the shop's lists as templates: a row of cells, a shelf, a closing block and
 * an empty end strip. A cell is a card with pictures and a label, over which a select button and
 * three notices are laid. The builders create the alternative looks of a cell together and hand
 * the nodes to its fields, so the cell can switch between them later. UseShopTemplates passes the
 * template names and heights to a list, and those names must match the ones in
 * RegisterShopTemplates.
 */
#include "content/progression/shop/ShopLists.h"

#include "content/kit/Palette.h"
#include "content/progression/shop/ShopScreen.h"
#include "content/screens/OfferWidget.h"
#include "game/progression/shop/ItemsView.h"

using namespace Ui;
using ShopCell = InventoryScreen::Item;

namespace {

constexpr float ListWidth = 1040;
constexpr Vec2 CellSize{320, 400};
// Distance between the centres of neighbouring cells, 320 + 16 = 336. Three cells span 2 * 336 +
// 320 = 992, which fits in the 1040 of ListWidth.
constexpr float CellPitch = CellSize.x + 16;
constexpr float ShelfHeight = 64;
/// The block that closes a list, and the room below it.
constexpr float ComingSoonHeight = 420, EndHeight = 60;
constexpr Place IconPlace = At({0, 60}, 264);
constexpr Vec2 LabelSize{288, 110};
constexpr Place LabelPlace = At(Anchor::Bottom, {0, 74}, LabelSize);
constexpr Place LabelFace = At({}, LabelSize);

/// One that can be pressed again and again, and that leaves appearing to its cell.
CustomButton& AddQuietButton(Node& node, float scaleOnPress = 0.9f) {
    auto& button = node.Add<CustomButton>();
    button.reusable = button.noShowingAnimation = true;
    button.scaleOnPress = scaleOnPress;
    return button;
}

void AddPictures(ShopCell& cell, Node& card) {
    Node& chosen = Picture(card, Fill({0, 10, 0, 0}), UiSkin::Frame(44, 12), Tone::Green.face).Self();
    Picture(chosen, At(Anchor::TopRight, {-36, -36}, 88), "tick_badge");
    cell.selectObject = chosen;
    cell.lightCircleObject = Picture(card, At(IconPlace.offset, 290), "glow", UiColor::Gold).Self();
    cell.icon = Picture(card, IconPlace, SpritePtr());
    // The same node as the icon, so switching this object off hides the item's picture.
    cell.openedObject = cell.icon->Self();
    cell.lockedIcon = Picture(card, IconPlace, SpritePtr());
    cell.lockedIconObject = cell.lockedIcon->Self();
    cell.bottomLockObject = Picture(card, At(Anchor::TopRight, {-54, -58}, 76), "lock").Self();
    // The frame was created first but has to lie over the icon and the lock, so it is moved to the
    // end. The label is added to the card afterwards and still comes after it.
    chosen.SetAsLastSibling();
}

void AddPrice(ShopCell& cell, Node& label) {
    Node& face = Picture(label, LabelFace, UiSkin::Button(Tone::Gold, LabelSize.y)).Self();
    cell.coastObject = face;
    // The row has space for one currency at a time: coin 68 + gap 10 + amount 170 = 248 of 250.
    // With both icons shown it would need 324.
    RowLayout& row = Row(face, "Price", At({0, 8}, {250, 70}), 10);
    // On gold a coin needs a rim.
    cell.moneyIcon = Patch(row, Sized(68), Tone::Gold.lip.Darker(0.3f)).Self();
    Picture(cell.moneyIcon, Fill(2), "coin");
    cell.crystalsIcon = Picture(row, Sized(66), "crystal").Self();
    cell.coastText = Title(row, Sized(170, 70), "0", 54);
    // The amount must stay on one line, so wrapping is turned off before the text is fitted to the
    // width.
    cell.coastText->style.wrap = false;
    cell.coastText->FitWidth(170);
}

/// A face for the offer's button, which takes the offer's spinner and advert mark.
Node& AddOfferFace(AdsMediator& offer, Tone tone, const std::string& key) {
    // The face becomes a child of the offer's button, so takeOffer must be set before this is
    // called.
    Node& face = Picture(offer.takeOffer, LabelFace, UiSkin::Button(tone, LabelSize.y)).Self();
    AddAdvertMark(offer, Group(face, "Mark", At({-76, 8}, 68)));
    Localize(Caption(face, At({40, 8}, {150, 70}), "", 50, tone), key);
    return face;
}

void AddOffer(ShopCell& cell, Node& label) {
    auto& offer = Group(label, "Offer").Add<AdsMediator>();
    cell.adsMediator = offer;
    offer.takeOffer = AddQuietButton(HitArea(offer, "TakeOffer"));
    cell.playObject = AddOfferFace(offer, Tone::Purple, "shop_play");
    // Read these two between the calls. Each new face takes over the offer's spinner and advert
    // mark, so after the second call the offer no longer refers to those of the play face.
    cell.playProgressObject = offer.progress;
    cell.playAvailableObject = offer.available;
    cell.rewardObject = AddOfferFace(offer, Tone::Blue, "shop_free");
}

void AddLabel(ShopCell& cell, Node& card) {
    Node& label = HitArea(card, "Buy", LabelPlace);
    cell.labelObject = label;
    cell.labelButton = AddQuietButton(label);
    constexpr Place NamePlace = At({0, 4}, {276, 88});
    // Two plates in the same place that differ only in colour. The name is added after them and is
    // therefore drawn over whichever is shown.
    cell.labelImageObject = Patch(label, NamePlace, Tone::Teal.face, 30).Self();
    cell.lockLabelObject = Patch(label, NamePlace, Palette::Indigo, 30).Self();
    cell.itemName = LocalTitle(label, At({0, 4}, {260, 84}), "", 38);
    cell.itemNameText = cell.itemName->Label();
    cell.itemNameText->style.lineSpacing = 0.85f;
    cell.itemNameObject = cell.itemName->Self();
    AddPrice(cell, label);
    AddOffer(cell, label);
}

// Builds a notice in the middle of the cell, hidden until it is needed, and returns its box.
RectTransform& AddNotification(ShopCell& cell, const std::string& key) {
    UiImage& note = Patch(cell, Sized(310, 120), UiColor::Night.WithAlpha(0.9f), 36);
    LocalLabel(note, Fill(14), key, 38, Color::White);
    note.Self().SetActive(false);
    return note.Box();
}

ShopCell& AddCell(Node& row) {
    auto& cell = Group(row, "ShopCell", At({}, CellSize)).Add<ShopCell>();
    Node& card = Picture(cell, Fill(), UiSkin::Panel(Tone::Cream, 44)).Self();
    card.name = "Item";
    // The button sits on the card's own node, so the card's picture has to catch the touches for
    // it.
    card.Require<UiImage>().raycastTarget = true;
    cell.button = AddQuietButton(card, 0.96f);
    AddPictures(cell, card);
    AddLabel(cell, card);
    // Lies exactly over the label, because the card fills the cell and both use LabelPlace. It
    // belongs to the cell, so it stays independent of the label.
    cell.selectButton = GameButton(cell, "Select", LabelPlace, Tone::Green, "shop_select");
    cell.selectButton->reusable = true;
    cell.canBuyCoastColor = Color::White;
    cell.canNotBuyCoastColor = Color::Hex(0xFFB4A6);
    cell.playToUnlockNotification = AddNotification(cell, "shop_play_to_unlock");
    cell.notEnoughMoneyNotification = AddNotification(cell, "shop_no_money");
    cell.notEnoughCrystalsNotification = AddNotification(cell, "shop_no_crystals");
    return cell;
}

void BuildShell(Node& root) {
    auto& shell = Put(root, Sized(ListWidth, CellSize.y)).Add<InventoryScreen::InventoryShell>();
    for (int i = 0; i < InventoryScreen::InventoryShell::CellCount; ++i) {
        ShopCell& cell = AddCell(root);
        // Centres three cells on the row: indices 0, 1 and 2 give x = -336, 0 and 336. Another
        // CellCount would need another offset than 1.
        RectTransform::Of(cell).SetAnchoredPosition({float(i - 1) * CellPitch, 0});
        shell.items.push_back(cell);
    }
}

void BuildShelf(Node& root) {
    Picture(Put(root, Sized(ListWidth, ShelfHeight)), At(Anchor::Top, {0, -14}, {ListWidth, 44}),
            "progression/shop/shelf");
}

void BuildComingSoon(Node& root) {
    // The loop below takes one colour for each cell of a row, so this needs at least CellCount
    // entries.
    constexpr Color Cloths[] = {Color::Hex(0xFF8F7A), Color::Hex(0x7FD6C8), Color::Hex(0xFFD86A)};
    // Measured from the top of the block, downwards. The board, the bundles and the sign are all
    // placed from it, and the bundles are pivoted at their bottom edge so that they stand on this
    // line.
    constexpr float ShelfTop = -280;
    auto& block = Put(root, Sized(ListWidth, ComingSoonHeight)).Add<InventoryScreen::CommingSoon>();
    Picture(root, At(Anchor::Top, {0, ShelfTop - 14}, {ListWidth, 44}), "progression/shop/shelf");
    for (int i = 0; i < InventoryScreen::InventoryShell::CellCount; ++i) {
        const Place place = At(Anchor::Top, {float(i - 1) * CellPitch, ShelfTop}, 250).Pivot(Anchor::Bottom);
        block.items.push_back(Picture(root, place, "progression/shop/bundle", Cloths[i]).Self());
    }
    UiImage& sign = Panel(root, At(Anchor::Top, {0, ShelfTop - 56}, {560, 116}), Tone::Wood);
    LocalTitle(sign, At({0, 6}, {500, 80}), "shop_coming_soon", 46);
}

}  // namespace

void RegisterShopTemplates() {
    Resources::RegisterTemplate("Shop/Row", BuildShell);
    Resources::RegisterTemplate("Shop/Shelf", BuildShelf);
    Resources::RegisterTemplate("Shop/ComingSoon", BuildComingSoon);
    Resources::RegisterTemplate("Shop/End", [](Node& root) { Put(root, Sized(ListWidth, EndHeight)); });
}

void UseShopTemplates(InventoryScreen::ItemsView& view) {
    view.inventoryShellPrefab = "Shop/Row";
    view.separatorPrefab = "Shop/Shelf";
    view.commingSoonPrefab = "Shop/ComingSoon";
    view.itemsViewBottomPrefab = "Shop/End";
    // Taken from the constants that size the templates, so the view's figures follow when a size
    // changes.
    view.shellHeight = CellSize.y;
    view.separatorHeight = ShelfHeight;
    // Two templates close a list, but the view has one height for them, given as half their sum:
    // (420 + 60) / 2 = 240.
    view.bottomHeight = (ComingSoonHeight + EndHeight) / 2;
}
