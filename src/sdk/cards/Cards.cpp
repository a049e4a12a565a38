/*
 * Composes the advert, the dialog, the banner and the promo tile from the shared parts. Advert and
 * dialog both start with CreateCardPanel, which puts a Card on a modal canvas; their buttons close
 * that Card, and it passes the answer on. The banner and the tile have no Card, and their root
 * node goes back to the caller. The order numbers stack the tile lowest, then the banner, then a
 * card.
 */
#include "sdk/cards/Cards.h"

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "sdk/MoxKit.h"
#include "sdk/cards/Card.h"
#include "sdk/cards/CardParts.h"

namespace MoxKit::Cards {
namespace {

using namespace CardParts;

constexpr int PromoOrder = 9000, BannerOrder = 9001, CardOrder = 10000;
constexpr float PanelWidth = 880, TextWidth = 740;
constexpr Color Shade = Color::Hex(0x1E2447, 0.8f);

/// A cream panel of this height over a shade, with the `Card` on the canvas above it.
Node& CreateCardPanel(float height, float seconds, Answer onClose) {
    Canvas& canvas = CreateCanvas("MoxKitCard", CardOrder);
    canvas.modal = true;
    Card& card = canvas.Self().Add<Card>();
    card.seconds = seconds;
    card.onClose = std::move(onClose);

    UiImage& shade = AddImage(canvas.Self(), "Shade", nullptr, {}, {Screen::Width, Screen::Height});
    shade.SetTint(Shade);
    // Makes a tap beside the panel land on the shade.
    shade.raycastTarget = true;
    Node& panel = AddPanel(canvas.Self(), "Panel", Cream, {}, {PanelWidth, height}).Self();
    PopIn(panel);
    return panel;
}

void CloseCardOn(UiButton& button, bool accepted) {
    // Found by walking up from the button, so the button must already hang below a panel from
    // CreateCardPanel.
    Card* card = button.Self().GetInParents<Card>();
    button.onClick.Subscribe(card, [card, accepted] { card->Close(accepted); });
}

void AddAdvertTag(Node& parent, Vec2 position) {
    constexpr Vec2 Size{170, 56};
    AddText(AddPill(parent, "Tag", Color::Hex(0xFFD23F), position, Size).Self(), "sdk_advert_tag", 36, Ink, {}, Size);
}

void AddProgressBar(Node& panel, Vec2 position) {
    constexpr Vec2 Size{TextWidth, 44};
    Node& track = AddPill(panel, "Track", Color::Hex(Cream.lip), position, Size).Self();
    const Ref<UiImage> fill = AddPill(track, "Fill", Color::Hex(Green.face), {}, Size);
    fill->fillSqueezes = true;
    fill->SetFillAmount(0);
    // Card::OnUpdate calls this before it looks at the time, so the bar is brought up to date even
    // in the step that closes the card.
    panel.GetInParents<Card>()->refresh = [fill](const Card& card) { fill->SetFillAmount(card.Progress()); };
}

}  // namespace

// `rewarded` changes only the line at the bottom; what an answer earns is up to `onClose`.
// `seconds` should be above 0: at 0 the card would wait for the skip button or the back key, and
// both answer false.
void ShowAdvert(float seconds, bool rewarded, Answer onClose) {
    Node& panel = CreateCardPanel(1300, seconds, std::move(onClose));
    AddImage(panel, "Picture", Sprite::Load("sdk/tea_break"), {0, 280}, {800, 660});
    AddAdvertTag(panel, {-285, 555});
    AddText(panel, "sdk_advert_title", 92, Ink, {0, -140}, {TextWidth, 120});
    AddText(panel, "sdk_advert_body", 48, SoftInk, {0, -275}, {TextWidth, 140});
    AddProgressBar(panel, {0, -440});
    AddText(panel, rewarded ? "sdk_advert_reward" : "sdk_advert_return", 42, Ink, {0, -525}, {TextWidth, 70});
    CloseCardOn(AddCloseButton(panel, "AdvertSkip", {400, 615}), false);
}

void ShowDialog(const Dialog& dialog, Answer onClose) {
    constexpr float ButtonStep = 175;
    // Without an accept button the height is 840, `top` is 420 and the close button sits at -280.
    // With one, the height is 1015, `top` is 507.5, the close button sits at -367.5 and the accept
    // button 175 above it, at -192.5.
    const float height = dialog.accept.empty() ? 840 : 840 + ButtonStep;
    const float top = height / 2, lowestButton = 140 - top;
    // With 0 seconds the dialog has no time limit, and the back key closes it as declined.
    Node& panel = CreateCardPanel(height, 0, std::move(onClose));
    // The badge's middle is 20 below the panel's top edge and its radius is 125, so it stands out
    // 105 above the panel.
    Node& badge = AddPill(panel, "Badge", Color::Hex(0x2FA39A), {0, top - 20}, {250, 250}).Self();
    AddImage(badge, "Icon", Sprite::Load("ui/" + dialog.icon), {}, {170, 170});
    AddText(panel, dialog.title, 80, Ink, {0, top - 225}, {TextWidth, 110});
    AddText(panel, dialog.body, 48, SoftInk, {0, top - 440}, {TextWidth, 290});
    if (!dialog.accept.empty()) {
        CloseCardOn(AddTextButton(panel, "CardAccept", dialog.accept, Green, {0, lowestButton + ButtonStep}), true);
    }
    CloseCardOn(AddTextButton(panel, "CardClose", dialog.decline, Blue, {0, lowestButton}), false);
}

Node& CreateBanner() {
    constexpr Vec2 Size{940, 104};
    Node& root = CreateCanvas("MoxKitBanner", BannerOrder).Self();
    // Positions count from the middle of the screen. Half the strip's height less half the
    // screen's puts the two bottom edges together, and the 4 leaves a small gap.
    Node& strip = AddPanel(root, "Strip", Cream, {0, (Size.y - Screen::Height) / 2 + 4}, Size).Self();
    // The 7 is half the lip, which centres the contents on the strip's face.
    AddImage(strip, "Icon", Sprite::Load("ui/sushi"), {-400, 7}, {80, 80});
    AddText(strip, "sdk_banner", 42, Ink, {-40, 7}, {600, 80});
    AddAdvertTag(strip, {365, 7});
    return root;
}

Node& CreatePromoTile() {
    Node& root = CreateCanvas("MoxKitPromo", PromoOrder).Self();
    Node& tile = AddPanel(root, "Tile", Cream, {-385, 120}, {270, 360}).Self();
    AddImage(tile, "Picture", Sprite::Load("sdk/tea_break"), {0, 66}, {230, 190});
    AddText(tile, "sdk_promo", 40, Ink, {0, -92}, {230, 110});
    AddCloseButton(tile, "PromoDismiss", {120, 170}).onClick.Subscribe(tile, hideCrossPromo);
    PopIn(tile);
    return root;
}

}  // namespace MoxKit::Cards
