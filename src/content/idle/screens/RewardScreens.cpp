/*
 * Builds the interface pieces that hand idle earnings and gifts to the player: the tips screen,
 * the offline income window, the kitchen announcement, the idle present and the collector of
 * flying money. Each builder asks the scene for an element on one UI layer, puts pictures, texts
 * and buttons under it, and stores the ones that the game class needs in that element's fields.
 * The builders pass nothing to each other; they share the two places below and the templates named
 * in FlyingIcons.
 */
#include "content/core/MainScene.h"
#include "content/core/ui/Controls.h"
#include "content/idle/screens/IdleScreens.h"
#include "content/progression/presents/PresentScreens.h"
#include "content/screens/OfferWidget.h"
#include "game/idle/income/WidgetOfflineIncome.h"
#include "game/idle/progress/ScreenIdlePresent.h"
#include "game/idle/progress/ScreenKitchenUnlocked.h"
#include "game/idle/tips/ScreenTeabankPopup.h"
#include "game/idle/tips/WidgetMoneyCollector.h"

using namespace Ui;

namespace {

// The tips, kitchen and present screens put their main button at GoPlace, so moving it shifts
// three screens at once. RibbonPlace serves the tips and kitchen titles; the offline window hangs
// its ribbon on its own sheet instead.
constexpr Place GoPlace = At(Anchor::Bottom, {0, 320}, MainButtonSize);
constexpr Place RibbonPlace = At(Anchor::Top, {0, -360}, {960, 170});

void AddTipsScreen(MainScene& scene) {
    auto& screen =
        scene.AddElement<ScreenTeabankPopup>(UiLayer::Rewards, "ScreenTeabankPopup", {TypeScreen::TEABANK_SCREEN});
    screen.Self().Add<CanvasGroup>();
    Backdrop(screen, Color::Hex(0x2FA39A), Color::Hex(0x27407A));
    screen.light = Rays(screen, At({0, 40}, 1100), UiColor::Gold).Self();
    Localize(Ribbon(screen, RibbonPlace, ""), "tips_title");
    screen.dayText = LocalTitle(screen, At(Anchor::Top, {0, -510}, {900, 90}), "tips_day", 60, UiColor::Cream);
    screen.bankSpawnPos = ModelStand(screen, "JarStand", At({0, -200}, 0), 82, 14);
    // A template path, not a node: it must stay equal to the string that RegisterTipsJar
    // registers. The jar belongs at bankSpawnPos, set just above.
    screen.bank = "Tips/Jar";
    // The coins spring out of the jar's glass, and have room there to gather below the titles.
    screen.moneySpawnPos = Group(screen, "CoinSource", At({0, -40}, 0));
    screen.moneyCountText = Amount(screen, At({0, -340}, {600, 140}), "coin", "0");
    LocalTitle(screen, At({0, -460}, {900, 70}), "tips_bonus", 46, UiColor::Gold);
    screen.collectButton = GameButton(screen, "CollectTips", GoPlace, Tone::Green, "idle_collect");
}

void AddOfflineWindow(MainScene& scene) {
    auto& window = scene.AddElement<WidgetOfflineIncome>(UiLayer::Popups, "WidgetOfflineIncome");
    UiImage& shade = Group(window, "Shade").Add<UiImage>();
    shade.sprite = UiSkin::Gradient(UiColor::Night.WithAlpha(0.5f), UiColor::Night.WithAlpha(0.9f));
    // The shade itself takes touches, so that they do not reach what lies under the window.
    shade.raycastTarget = true;
    shade.Self().Add<CanvasGroup>();
    window._backgroundImage = shade;
    UiImage& sheet = Panel(shade, At({0, 0}, {880, 1020}));
    window._sheetImage = sheet;
    // The field needs the whole ribbon, so this goes from the localized text up to its parent
    // node.
    window._titlePart =
        Localize(Ribbon(sheet, At(Anchor::Top, {0, -10}, {1000, 170}), ""), "offline_title").Self().Parent();

    // The text, rays, bag picture and plain sum share one node, so that _moneyBagPart covers them
    // together, apart from the title and the offer.
    Node& bag = Group(sheet, "Earnings", At({0, 100}, {760, 620}));
    window._moneyBagPart = bag;
    LocalLabel(bag, At(Anchor::Top, {0, -60}, {700, 130}), "offline_text", 48);
    Rays(bag, At({0, -10}, 520), UiColor::Gold, 20);
    window._moneyImageTransform = Picture(bag, At({0, -10}, 330), "idle/money_bag").Self();
    window._defaultMoneyCountText = Amount(bag, At(Anchor::Bottom, {0, 60}, {600, 120}), "coin", "+0");

    AdsMediator& offer = OfferButton(sheet, "Offer", At(Anchor::Bottom, {0, 170}, MainButtonSize), "+0");
    // A child of the offer, 290 below it, so the refusal moves and hides with the offer.
    offer.noThanks = GameButton(offer, "NoThanks", At({0, -290}, {440, 140}), Tone::Blue, "idle_collect");
    Badge(offer.takeOffer, At(Anchor::TopRight, {-20, -10}, {120, 84}), "x3");
    window.adsMediator = offer;
    // The offer's own label shows the rewarded sum, while _defaultMoneyCountText in the bag shows
    // the plain one. Both start at "+0" as placeholders.
    window._rewardMoneyCountText = TextOf(offer.takeOffer);
    window._moneyRewardImageTransform = offer.Self();
    window._moneyParticlesPrefab = FlyingIcons::Coin;
}

void AddKitchenScreen(MainScene& scene) {
    auto& screen = scene.AddElement<ScreenKitchenUnlocked>(UiLayer::Popups, "ScreenKitchenUnlocked");
    screen.Self().Add<CanvasGroup>();
    Shade(screen, 0.82f);
    Rays(screen, At({0, 60}, 1000), UiColor::Gold, 20);
    Localize(Ribbon(screen, RibbonPlace, ""), "kitchen_title");
    Picture(screen, At({0, 60}, 560), "idle/chef_hat");
    LocalTitle(screen, At({0, -400}, {860, 160}), "kitchen_text", 58, UiColor::Cream);
    // The one field wired on this screen; its rays, ribbon, hat and text are fixed pictures that
    // no field refers to.
    screen.collectButton = GameButton(screen, "ShowKitchen", GoPlace, Tone::Green, "kitchen_go");
}

void AddPresentScreen(MainScene& scene) {
    auto& screen = scene.AddElement<ScreenIdlePresent>(UiLayer::Rewards, "ScreenIdlePresent");
    // BuildPresentScreen lays out the screen, and the opening button is added afterwards, so that
    // it lies over that layout.
    BuildPresentScreen(screen, "room_present", Tone::Purple);
    screen.openPresentButton = GameButton(screen, "Open", GoPlace, Tone::Green, "present_open");
}

void AddMoneyCollector(MainScene& scene) {
    auto& collector = scene.AddElement<WidgetMoneyCollector>(UiLayer::Wallet, "WidgetMoneyCollector");
    Group(collector, "Icons");
    collector._moneyParticlesPrefab = FlyingIcons::Coin;
    collector._crystalsParticlesPrefab = FlyingIcons::Crystal;
}

}  // namespace

void AddIdleRewardScreens(MainScene& scene) {
    AddTipsScreen(scene);
    AddOfflineWindow(scene);
    AddKitchenScreen(scene);
    AddPresentScreen(scene);
    AddMoneyCollector(scene);
}
