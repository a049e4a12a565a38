/*
 * Registers one template for each room item: a pin with an arrow that unfolds into a card with a
 * name, a price and a buy button. Frame draws one step of the unfolding as SVG, FlipBook collects
 * the steps for one tone, and BuildButton gives UpgradeButton a book for each state of payment.
 * AddCard fills the open card, which starts hidden. UpgradeButtonPath makes the name used both to
 * register a template and to find it.
 */
#include "content/core/ui/Controls.h"
#include "content/idle/screens/IdleScreens.h"
#include "content/screens/OfferWidget.h"
#include "engine/render/Screen.h"
#include "game/core/data/EnumNames.h"
#include "game/idle/room/UpgradeButton.h"
#include "game/screens/ads/AdsMediator.h"

using namespace Ui;

namespace {

constexpr int FrameCount = 5;
constexpr Vec2 PinSize{100, 118}, CardSize{300, 250};
/// A pin that cannot be paid for is smaller, so that the others stand out and the guests stay in view.
constexpr float IdlePinScale = 0.76f;
/// What an open card keeps clear of: the screen's sides, the buttons below and the bars above.
constexpr float SideMargin = 24, BottomMargin = 240, TopMargin = 350;

// Expects channels from 0 to 1, cuts off fractions and ignores alpha: 0.5 becomes 127, written 7F.
std::string Hex(Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}", int(color.r * 255), int(color.g * 255), int(color.b * 255));
}

/// One frame of a pin with an arrow (at 0) growing into a card (at 1). Its tip is the middle of its lower edge.
SpritePtr Frame(Tone tone, float open, float pinScale) {
    // The scale reaches 1 as the card opens, so cards of each tone end equally large. Only the
    // picture's outer size is scaled, not its viewBox: a closed pin at 0.76 is drawn 76 by 90 from
    // the same 100 by 118 shapes.
    const float scale = Math::Lerp(pinScale, 1, open);
    const Vec2 size = Vec2::Lerp(PinSize, CardSize, open);
    // The lowest 18 units are kept for the tip. On a closed pin the body ends at 100, and the tip
    // runs from 89 to 117, its top hidden behind the body.
    const float middle = size.x / 2, bottom = size.y - 18, radius = Math::Lerp(48, 44, open);
    // The inset narrows the body on each side, and the drop shortens it from below. The face has a
    // drop of 8, so that much of the darker lip shows under it.
    const auto rounded = [&](float inset, float drop, const std::string& fill) {
        return fmt::format(R"(<rect x="{0}" y="{0}" width="{1}" height="{2}" rx="{3}" fill="{4}"/>)", inset,
                           size.x - 2 * inset, bottom - 2 * inset - drop, radius - inset, fill);
    };
    const std::string tip =
        fmt::format(R"(<path d="M{} {} l22 28 l22 -28 z" fill="#FFF8EC"/>)", middle - 22, size.y - 29);
    // The arrow is gone halfway through: its opacity over the five frames is 1, 0.5, 0, 0, 0.
    const std::string arrow = fmt::format(
        R"(<path d="M{} 23 l22 24 h-12 v20 h-20 v-20 h-12 z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="6" stroke-linejoin="round" opacity="{}"/>)",
        middle, Math::Clamp01(1 - open * 2));
    return Sprite::FromSvg(fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}">{}{}{}{}{}</svg>)",
        std::round(size.x * scale), std::round(size.y * scale), size.x, size.y, tip, rounded(0, 0, "#FFF8EC"),
        rounded(7, 0, Hex(tone.lip)), rounded(7, 8, Hex(tone.face)), arrow));
}

UpgradeButton::Frames FlipBook(Tone tone, float pinScale = 1) {
    UpgradeButton::Frames frames;
    for (int frame = 0; frame < FrameCount; ++frame) {
        // Dividing by FrameCount - 1 makes the last frame exactly 1, fully open: 0, 0.25, 0.5,
        // 0.75, 1.
        const auto draw = [&] { return Frame(tone, float(frame) / (FrameCount - 1), pinScale); };
        // The key holds the face colour and the frame but not pinScale, so one face colour must
        // keep to one scale.
        frames.push_back(Resources::Shared(fmt::format("UpgradePin/{}/{}", Hex(tone.face), frame), draw));
    }
    return frames;
}

void AddCard(UpgradeButton& button, RoomItemType type) {
    Node& card = Group(button, "Card", Fill({0, 18, 0, 0}));
    button.infoPanel = card.Add<CanvasGroup>();
    LocalTitle(card, At(Anchor::Top, {0, -50}, {260, 60}), fmt::format("room_item_{}", EnumName(type)), 44);
    button.openedButton =
        ButtonFace(card, "Buy", At(Anchor::Bottom, {0, 82}, {256, 122}), Tone::Cream, "").Add<CustomButton>();
    button.openedButton->reusable = true;

    // The coin and crystal icons share a spot, as do the price and the advert row, because only
    // one of each pair is meant to show at a time.
    const Place iconPlace = At({-72, 8}, 72), textPlace = At({36, 8}, {150, 70});
    button.moneyInfo = Group(*button.openedButton, "Price");
    button.moneyIcon = Picture(button.moneyInfo, iconPlace, "coin").Self();
    button.crystalsIcon = Picture(button.moneyInfo, iconPlace, "crystal").Self();
    button.price = Label(button.moneyInfo, textPlace, "", 56);
    button.rewardInfo = Group(*button.openedButton, "Advert");
    button.adsMediator = OfferBadge(button.rewardInfo, "Offer", iconPlace);
    LocalLabel(button.rewardInfo, textPlace, "room_free", 52);
    card.SetActive(false);
}

UiText& AddShortfall(Node& root, std::string key) {
    return LocalTitle(root, At(Anchor::Top, {0, 70}, {520, 70}), std::move(key), 46, Color::Hex(0xFFB0A6)).Label();
}

void BuildButton(Node& root, RoomItemType type) {
    // With the pivot at the bottom, the node's position is the tip, which stays put while the
    // picture grows upwards into a card.
    UiImage& image = Put(root, Sized(PinSize.x, PinSize.y).Pivot(Anchor::Bottom)).Add<UiImage>();
    image.raycastTarget = true;
    image.hitPadding = {18, 12};
    UpgradeButton& button = root.Add<UpgradeButton>();
    button.buyButtonSprites = FlipBook(Tone::Green);
    button.rewardButtonSprites = FlipBook(Tone::Gold);
    button.noMoneyButtonSprites = FlipBook(Tone::Muted, IdlePinScale);
    button.buyByCrystalsButtonSprites = FlipBook(Tone::Purple);
    button.noCrystalsButtonSprites = FlipBook({Color::Hex(0xB9A6CC), Color::Hex(0x8A76A0)}, IdlePinScale);
    // Limits for the tip of an open card. Half of 300 plus the margin of 24 keeps x at least 174
    // from either side. The card rises 250 above its tip, so the upper limit is 350 + 250 = 600
    // below the screen's top.
    button.openLow = {SideMargin + CardSize.x / 2, BottomMargin};
    button.openHigh = {Screen::Width - button.openLow.x, Screen::Height - TopMargin - CardSize.y};
    AddCard(button, type);
    button.levelNumber = Badge(root, At(Anchor::TopRight, {-2, -4}, 46), "1", Tone::Blue);
    button.notEnoughMoneyText = AddShortfall(root, "room_no_money");
    button.notEnoughCrystalsText = AddShortfall(root, "room_no_crystals");
    root.SetActive(false);
}

}  // namespace

std::string UpgradeButtonPath(RoomItemType type) {
    return fmt::format("Room/UpgradeButtons/{}", EnumName(type));
}

void RegisterUpgradeButtons() {
    // Value 0 gets no template, and OutsideFence has to remain the last item, since a type after
    // it would be left out.
    for (int index = 1; index <= int(RoomItemType::OutsideFence); ++index) {
        const auto type = RoomItemType(index);
        // The type is captured by value because the builder can run after the loop has moved on.
        Resources::RegisterTemplate(UpgradeButtonPath(type), [type](Node& root) { BuildButton(root, type); });
    }
}
