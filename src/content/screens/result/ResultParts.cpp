/*
 * Builds what the result screens share and plugs it into the OrderResultScreen passed in: the card
 * for the rows, the tag with the order's money and the offer with the advert's. Rows and coins are
 * only named by path here, and RegisterResultParts ties those paths to their builders. The
 * functions that add a figure return its text, which the caller stores in its own screen's field.
 * PlateBadgeText reads the badge that AddMoneyPanel stores, so it must run after it.
 */
#include "content/screens/result/ResultParts.h"

#include "content/kit/Effects.h"
#include "content/screens/OfferWidget.h"
#include "content/screens/Parts.h"
#include "content/screens/result/CoinHop.h"
#include "game/customers/rating/MoneyParticlePart.h"
#include "game/customers/rating/OrderResultItem.h"
#include "game/screens/result/OrderResultScreen.h"

using namespace Ui;

namespace {

constexpr const char* RowPath = "Screens/ResultRow";
constexpr const char* CoinPath = "Screens/Coin";
constexpr Vec2 RowSize{100, 140};
/// From the top left corner to that of the card with the rows.
constexpr Vec2 CardCorner{34, -32};
/// A coin has landed by the time that the money is booked, a second after the last one set out.
constexpr float CoinLife = 1, CoinWait = 0.5f;

constexpr std::pair<OrderPhaseType, const char*> PhaseIcons[] = {
    {OrderPhaseType::Rolling, "orders/roll"},
    {OrderPhaseType::Cutting, "screens/phase_knife"},
    {OrderPhaseType::Sprinkling, "screens/phase_shaker"},
    {OrderPhaseType::FishSlice, "orders/sashimi"},
    {OrderPhaseType::FishCleaning, "screens/phase_fish"},
    {OrderPhaseType::Wok, "screens/phase_box"},
    {OrderPhaseType::Nigiri, "screens/phase_rice"},
    {OrderPhaseType::Noodles, "orders/noodles"},
    {OrderPhaseType::NigiriSurving, "orders/nigiri"},
    {OrderPhaseType::Rubbing, "screens/phase_grater"},
    {OrderPhaseType::Kettle, "orders/soup"},
    {OrderPhaseType::Plates, "screens/phase_plate"},
    {OrderPhaseType::Salat, "orders/salad"},
    {OrderPhaseType::Sauce, "screens/phase_sauce"},
};

void BuildRow(Node& root) {
    auto& row = Put(root, At({}, RowSize)).Add<OrderResultItem>();
    Patch(root, At(Anchor::Top, {0, -50}, 100), UiColor::Well, 26);
    row._orderPhaseImage = Picture(root, At(Anchor::Top, {0, -47}, 86), "sushi");
    row._smilePhaseImage = Picture(root, At(Anchor::Bottom, {0, 26}, 66), "smile");
}

// The hop sits on the picture and not on the root, so its local moves add to the root's own
// movement instead of fighting it. Out and back take 0.5 seconds each, which together fill
// CoinLife.
void BuildCoin(Node& root) {
    root.Add<MoneyParticlePart>();
    Node& coin = Picture(root, Sized(84), "coin").Self();
    auto& hop = coin.Add<CoinHop>();
    hop.outSeconds = CoinWait;
    hop.backSeconds = CoinLife - CoinWait;
    ParticleSystem& glints = Effects::Sparkles(coin.AddChild("Glints"), 50);
    glints.duration = CoinLife;
    // The hop's tween runs in real time, so the glints must too, or a changed game speed would
    // part them from the coin.
    glints.realTime = true;
}

}  // namespace

void RegisterResultParts() {
    Resources::RegisterTemplate(RowPath, BuildRow);
    Resources::RegisterTemplate(CoinPath, BuildCoin);
}

void AddRowsAndCoins(OrderResultScreen& screen) {
    // The height is a row's 140 plus the padding of 26 above and 18 below. The width starts at 0
    // and grows with the rows.
    RowLayout& rows = Row(screen, "Rows", At(Anchor::TopLeft, CardCorner, {0, 184}).Pivot(Anchor::TopLeft), 10);
    rows.fitWidth = true;
    rows.padding = {18, 26, 18, 18};
    // The card is a child of the layout that it backs. Without ignoreLayout it would be placed as
    // one more row item.
    Picture(rows, Fill(), UiSkin::Panel(Tone::Cream, 40)).Self().Add<LayoutElement>().ignoreLayout = true;
    screen._phasesSpawnPoint = rows.Self();
    screen._awardInfoPanel = rows.Self().Add<CanvasGroup>();
    screen._orderResultItemTemplate = RowPath;
    for (const auto& [type, icon] : PhaseIcons) screen._orderPhasesPalletes.push_back({type, IconSprite(icon)});
    screen._smiles = {IconSprite("smile_angry"), IconSprite("smile_neutral"), IconSprite("smile_happy")};

    screen._moneyParticlesTemplate = CoinPath;
    // The same constant as the coin's way out, so the wait ends just as the picture turns back to
    // its node.
    screen._delayParticleMove = CoinWait;
    screen.teaBankTransform = Group(screen, "JarMarker", Sized(0));
}

UiText& AddMoneyPanel(OrderResultScreen& screen) {
    // Gives the tag's centre: y is -32 - 242 = -274, so its top edge is at -229, 13 below the
    // card's bottom edge at -216. A taller card needs a larger drop here.
    const Place belowRows = At(Anchor::TopLeft, CardCorner + Vec2(123, -242), {224, 90});
    UiImage& tag = Picture(screen, belowRows, UiSkin::Panel(Tone::Cream, 36));
    screen.moneyPanel = tag.Self();
    screen._moneyImageTransform = Picture(tag, At(Anchor::Left, {48, 6}, 66), "coin").Self();
    UiText& figure = Label(tag, At(Anchor::Right, {-76, 6}, {128, 70}), "0", 52);

    Node& badge = Group(tag, "PlateBadge", At(Anchor::Bottom, {6, -44}, {210, 62}));
    Patch(badge, Fill(), Tone::Purple.face);
    Picture(badge, At(Anchor::Left, {24, 0}, 76), "screens/phase_plate");
    Caption(badge, Fill({66, 0, 12, 0}), "", 40, Tone::Purple);
    screen._boostByPlatePanel = badge;
    return figure;
}

UiText& PlateBadgeText(const OrderResultScreen& screen) {
    return TextOf(screen._boostByPlatePanel);
}

// The offer comes from the caller, already on a node, because the screens use different mediator
// classes. This places that node, fills it and stores it in the screen.
UiText& AddMoneyOffer(OrderResultScreen& screen, AdsMediator& offer, Vec2 fromBottom, float width) {
    constexpr float Height = 164, FaceY = 11;
    Put(offer.Self(), At(Anchor::Bottom, fromBottom, {width, Height}));
    auto& button = Button<CustomButton>(offer, "TakeOffer", Sized(width, Height), Tone::Green, "");
    offer.takeOffer = button;
    AddAdvertMark(offer, Group(button, "Mark", At(Anchor::Left, {90, FaceY}, 104)));
    AddDeclineLink(offer, At(Anchor::Bottom, {0, -DeclineDrop}, {420, 90}));
    screen.adsMediator = offer;

    // The figure gives up 190 of the button's width to the mark and the margins: a button of 600
    // leaves 410, one of 500 leaves 310.
    UiText& figure = Amount(button, At({58, FaceY}, {width - 190, 100}), "coin", "0");
    figure.style.outlineColor = figure.style.shadowColor = Tone::Green.lip.Darker(0.25f);
    screen._moneyBoostImageTransform = IconOf(figure.Self().Parent()).Self();
    screen.xText = Badge(button, At(Anchor::TopRight, {-36, -2}, {170, 66}), "");
    // The text's parent is the badge itself, so the plate and the words tilt together.
    screen.xText->Self().Parent()->SetLocalEuler({0, 0, -9});
    return figure;
}
