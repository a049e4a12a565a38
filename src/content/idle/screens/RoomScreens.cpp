/*
 * Builds what the player sees over the room: the money, city and back buttons, the income panel
 * and the progress bar, and then has the curtain added. ScreenRoom, WidgetIdleMoney and
 * WidgetIdleProgress are separate elements on the Menus layer, each tied to ROOM_SCREEN. The
 * builders fill their fields with nodes and template paths, and the starting texts such as "+0"
 * and "1" are there to be replaced.
 */
#include "content/core/MainScene.h"
#include "content/idle/screens/Hints.h"
#include "content/idle/screens/IdleScreens.h"
#include "content/screens/Footer.h"
#include "content/screens/OfferWidget.h"
#include "game/idle/camera/Drager.h"
#include "game/idle/income/CollectButton.h"
#include "game/idle/income/WidgetIdleMoney.h"
#include "game/idle/progress/WidgetIdleProgress.h"
#include "game/idle/room/ScreenRoom.h"
#include "game/screens/ads/AdsMediator.h"

using namespace Ui;

namespace {

// The back, money and city buttons take their height from this value, so the row moves as one.
constexpr float BottomRow = 130;

// Used by the city button and by its hint, so that the tapping hand stays on the button if it is
// moved.
Place CityPlace() {
    return At(Anchor::BottomRight, Footer(-135, BottomRow + 10), 200);
}

// Both money buttons come from here and share one place, so each starts disabled and neither
// covers the other before the game chooses.
CollectButton& AddMoneyButton(AnyNode parent, std::string name, Tone tone, std::string_view icon) {
    const Place place = At(Anchor::Bottom, Footer(0, BottomRow), {440, 160});
    CollectButton& button = Button<CollectButton>(parent, std::move(name), place, tone, "+0", icon);
    button.moneyCount = TextOf(button);
    button.Disable();
    return button;
}

void AddMoneyButtons(ScreenRoom& screen) {
    screen.collectButton = AddMoneyButton(screen, "CollectIdleMoney", Tone::Green, "coins");
    screen._adsMeadiator = Group(screen, "ExtraMoney").Add<AdsMediator>();
    CollectButton& extra = AddMoneyButton(screen._adsMeadiator, "WatchForMoney", Tone::Gold, "advert");
    // The button's own picture is switched off but its node stays, as AddAdvertMark takes it on
    // the next line.
    IconOf(extra).SetEnabled(false);
    AddAdvertMark(*screen._adsMeadiator, IconOf(extra));
    Picture(extra, At(Anchor::TopRight, {-18, -14}, 84), "coin");
    // One button fills three roles: the mediator's offer, the screen's reward button and, through
    // the moneyCount set in AddMoneyButton, the reward text.
    screen._adsMeadiator->takeOffer = extra;
    screen._rewardCollectButton = extra;
    screen._rewardMoneyCountText = extra.moneyCount;
    // A point without size, 80 above the row: half the button's height of 160, so it lies on the
    // button's upper edge.
    screen._moneyImageTransform = Group(screen, "CoinSource", At(Anchor::Bottom, Footer(0, BottomRow + 80), 0));
    screen._moneyParticlesPrefab = FlyingIcons::Coin;
    screen.moneyPrefab = FlyingIcons::PopUp;
}

void AddCityButton(ScreenRoom& screen) {
    CustomButton& city = Button<CustomButton>(screen, "City", CityPlace(), Tone::Teal, "");
    city.reusable = true;
    Picture(city, At({0, 38}, 150), "idle/city");
    LocalTitle(city, At({0, -46}, {180, 56}), "room_city", 46);
    screen._cityButton = city;

    Node& hint = Group(screen, "CityHint");
    screen._worldTutorial = hint.Add<CanvasGroup>();
    // The hint lies over the city button, so it must let touches through or the button it points
    // at could not be pressed.
    screen._worldTutorial->blocksRaycasts = false;
    Hints::Card(hint, 1330, "room_city_hint");
    Hints::TappingHand(Group(hint, "Target", CityPlace()), {-40, 60}, 180);
    hint.SetActive(false);
}

void AddScreen(MainScene& scene) {
    auto& screen = scene.AddElement<ScreenRoom>(UiLayer::Menus, "ScreenRoom", {TypeScreen::ROOM_SCREEN});
    // The background comes first, so that the buttons added later lie over it and get their
    // touches.
    screen.backgroundButton = HitArea(screen, "Background").Add<Drager>();
    // Under the background, so that a drag that starts on a button moves the camera too.
    screen.buttonsView = Group(screen.backgroundButton, "UpgradeButtons");
    screen.backButton = IconButton<CustomButton>(screen, "Back", At(Anchor::BottomLeft, Footer(115, BottomRow), 160),
                                                 Tone::Blue, "back");
    screen.backButton->reusable = true;
    AddMoneyButtons(screen);
    AddCityButton(screen);
}

UiText& AddLevelDisc(UiImage& panel) {
    return Badge(panel, At(Anchor::Left, {66, 6}, 88), "1", Tone::Red);
}

// One widget holds two panels in the same corner: the full one with income and a bar, and a plain
// one with the level alone. Their left edges agree, as 250 - 450 / 2 and 230 - 410 / 2 both give
// 25.
void AddIncomePanel(MainScene& scene) {
    auto& widget = scene.AddElement<WidgetIdleMoney>(UiLayer::Menus, "WidgetIdleMoney", {TypeScreen::ROOM_SCREEN});
    UiImage& panel = Panel(widget, At(Anchor::TopLeft, {250, -104}, {450, 150}));
    widget._focusItem = panel.Self();
    widget.level = AddLevelDisc(panel);
    widget.fillImage = Bar(panel, At({52, -24}, {296, 40}), Tone::Gold);
    widget.MPSCount = Label(panel, At({-46, 30}, {100, 50}), "0", 38);
    widget.MPSCount->style.align = Anchor::Left;
    // The coin and the "per minute" label are children of this sizeless node, so they move with it
    // when it is shifted or scaled.
    widget.moneyIcon = RectTransform::Of(Group(Group(panel, "Unit", At({-38, 30}, 0)), "Icon", Sized(0)));
    Picture(widget.moneyIcon, Sized(44), "coin");
    LocalLabel(widget.moneyIcon, At({104, 0}, {156, 50}), "room_per_minute", 34, UiColor::SoftInk);

    UiImage& plain = Panel(widget, At(Anchor::TopLeft, {230, -104}, {410, 150}));
    widget._noOrderFocusItem = plain.Self();
    widget._noOrderRewardLevel = AddLevelDisc(plain);
    LocalLabel(plain, Fill({120, 20, 20, 8}), "room_level", 46);
}

void AddProgressBar(MainScene& scene) {
    auto& widget =
        scene.AddElement<WidgetIdleProgress>(UiLayer::Menus, "WidgetIdleProgress", {TypeScreen::ROOM_SCREEN});
    UiImage& frame = DarkPill(widget, At(Anchor::Top, {0, -260}, {600, 92}));
    widget._focusItem = frame;
    widget._progressTransform = frame.Self();
    widget._progressFill = Bar(frame, At({-20, 0}, {520, 56}), Tone::Pink);
    // Shares the bar's middle but is 470 wide against 520, so the star's centre stops 25 short of
    // either end. Nothing here links the slider to the fill, so both need to be given the
    // progress.
    widget._sliderInfo = Group(frame, "Marker", At({-20, 0}, {470, 56})).Add<UiSlider>();
    widget._sliderInfo->handle = RectTransform::Of(Picture(widget._sliderInfo, Sized(76), "star"));
    widget._progressPresentTransform = Picture(frame, At(Anchor::Right, {-14, 8}, 140), "gift").Self();
    // Despite the field's name, this widget is given stars.
    widget._moneyParticlesPrefab = FlyingIcons::Star;
}

}  // namespace

void AddRoomScreens(MainScene& scene) {
    AddScreen(scene);
    AddIncomePanel(scene);
    AddProgressBar(scene);
    AddRoomCurtain(scene);
}
