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
constexpr Vec2 RowSize{124, 132};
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
    Picture(root, Fill(), UiSkin::Panel(Tone::Cream, 34));
    row._orderPhaseImage = Picture(root, At({0, 8}, 100), "sushi");
    row._smilePhaseImage = Picture(root, At(Anchor::Bottom, {0, -4}, 72), "smile");
}

void BuildCoin(Node& root) {
    root.Add<MoneyParticlePart>();
    Node& coin = Picture(root, Sized(84), "coin").Self();
    auto& hop = coin.Add<CoinHop>();
    hop.outSeconds = CoinWait;
    hop.backSeconds = CoinLife - CoinWait;
    ParticleSystem& glints = Effects::Sparkles(coin.AddChild("Glints"), 50);
    glints.duration = CoinLife;
    glints.realTime = true;
}

}  // namespace

void RegisterResultParts() {
    Resources::RegisterTemplate(RowPath, BuildRow);
    Resources::RegisterTemplate(CoinPath, BuildCoin);
}

void AddRowsAndCoins(OrderResultScreen& screen) {
    const Place topEdge = At(Anchor::TopLeft, {34, -34}, {680, 320}).Pivot(Anchor::TopLeft);
    GridLayout& rows = Grid(screen, "Rows", topEdge, 5, RowSize, 12);
    rows.align = Anchor::TopLeft;
    rows.spacing.y = 44;
    screen._phasesSpawnPoint = rows.Self();
    screen._awardInfoPanel = rows.Self().Add<CanvasGroup>();
    screen._orderResultItemTemplate = RowPath;
    for (const auto& [type, icon] : PhaseIcons) screen._orderPhasesPalletes.push_back({type, IconSprite(icon)});
    screen._smiles = {IconSprite("smile_angry"), IconSprite("smile_neutral"), IconSprite("smile_happy")};

    screen._moneyParticlesTemplate = CoinPath;
    screen._delayParticleMove = CoinWait;
    screen.teaBankTransform = Group(screen, "JarMarker", Sized(0));
}

UiText& AddMoneyPanel(OrderResultScreen& screen, Vec2 fromBottom) {
    UiText& figure = Counter(screen, At(Anchor::Bottom, fromBottom, {230, 78}), "coin", "0");
    screen.moneyPanel = figure.Self().Parent();
    screen._moneyImageTransform = IconOf(screen.moneyPanel).Self();

    Node& badge = Group(screen.moneyPanel, "PlateBadge", At(Anchor::Left, {-140, 0}, {210, 66}));
    Patch(badge, Fill(), Tone::Purple.face);
    Picture(badge, At(Anchor::Left, {22, 0}, 86), "screens/phase_plate");
    Caption(badge, Fill({66, 0, 12, 0}), "", 40, Tone::Purple);
    screen._boostByPlatePanel = badge;
    return figure;
}

UiText& PlateBadgeText(const OrderResultScreen& screen) {
    return TextOf(screen._boostByPlatePanel);
}

UiText& AddMoneyOffer(OrderResultScreen& screen, AdsMediator& offer, Vec2 fromBottom, float width) {
    constexpr float Height = 164, FaceY = 11;
    Put(offer.Self(), At(Anchor::Bottom, fromBottom, {width, Height}));
    auto& button = Button<CustomButton>(offer, "TakeOffer", Sized(width, Height), Tone::Green, "");
    offer.takeOffer = button;
    AddAdvertMark(offer, Group(button, "Mark", At(Anchor::Left, {90, FaceY}, 104)));
    AddDeclineLink(offer, At(Anchor::Bottom, {0, -DeclineDrop}, {420, 90}));
    screen.adsMediator = offer;

    UiText& figure = Amount(button, At({58, FaceY}, {width - 190, 100}), "coin", "0");
    figure.style.outlineColor = figure.style.shadowColor = Tone::Green.lip.Darker(0.25f);
    screen._moneyBoostImageTransform = IconOf(figure.Self().Parent()).Self();
    screen.xText = Badge(button, At(Anchor::TopRight, {-36, -2}, {170, 66}), "");
    screen.xText->Self().Parent()->SetLocalEuler({0, 0, -9});
    return figure;
}
