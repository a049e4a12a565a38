/*
 * Assembles the start screen and fills in the references that its game class works with: the VIP
 * panel, the keys' target, the shop and room buttons, the start buttons, the settings column and
 * the tutorials. The parts become children of the screen in the order of the calls, and the
 * tutorials come last so that their shades follow the buttons they cover. The room button's place
 * is shared with the tutorial finger and, mirrored, with the shop button.
 */
#include "content/core/MainScene.h"
#include "content/core/ui/Controls.h"
#include "content/core/ui/SettingsColumn.h"
#include "content/progression/stars/StarsContent.h"
#include "content/screens/Footer.h"
#include "content/screens/Parts.h"
#include "content/screens/start/StartParts.h"
#include "game/core/settings/Settings.h"
#include "game/progression/stars/StarsVipPanel.h"
#include "game/screens/services/GdprButton.h"
#include "game/screens/services/ShowSupportEvent.h"
#include "game/screens/start/Pulse.h"
#include "game/screens/start/ScreenStartGame.h"

using namespace Ui;

namespace {

/// A square button with a picture that stands out over its top, and a word below.
CustomButton& AddCornerButton(AnyNode parent, std::string name, const Place& place, Tone tone, std::string_view picture,
                              const std::string& key) {
    auto& button = Button<CustomButton>(parent, std::move(name), place, tone, "");
    button.reusable = true;
    // In a button 176 high the top edge is 88 above the middle, while this picture reaches 58 + 64
    // = 122, so it stands out by 34.
    Picture(button, At({0, 58}, 128), picture);
    Localize(Caption(button, At({0, -30}, {160, 56}), "", 42, tone), key);
    return button;
}

void AddRoomButton(ScreenStartGame& screen) {
    screen._startButtonTransform = Group(screen, "RoomButtonHome");
    CustomButton& button = AddCornerButton(screen._startButtonTransform, "Room", RoomButtonPlace(), Tone::Teal,
                                           "restaurant", "start_room");
    button.noShowingAnimation = true;
    screen.upgradeRoomButton = button;
    // What Badge returns lies inside the badge, so the pulse and the screen's reference go to its
    // parent and take in the whole badge.
    Node& badge = *Badge(button, At(Anchor::TopRight, {-6, 0}, 60), "!").Self().Parent();
    badge.Add<Pulse>();
    screen.roomUpgradeNotification = badge;
}

void AddSettings(ScreenStartGame& screen) {
    Settings& settings = AddSettingsColumn(screen.Self());
    AddSettingsButton(settings, "Support", "mail").Self().Add<MoxUI::ShowSupportEvent>();
    AddSettingsButton(settings, "Consent", "shield").Self().Add<GdprButton>();
    screen.settings = RectTransform::Of(settings);
}

}  // namespace

Ui::Place RoomButtonPlace() {
    return At(Anchor::BottomLeft, Footer(120, 136), {172, 176});
}

void AddStartScreen(MainScene& scene) {
    auto& screen = scene.AddElement<ScreenStartGame>(UiLayer::Menus, "ScreenStartGame", {TypeScreen::START_GAME});
    // Inactive, so that nothing in it runs before it is first shown.
    screen.Self().SetActive(false);

    screen._vipPanelStar = AddVipPanel(screen.Self(), At(Anchor::Bottom, Footer(0, 500), {520, 200}));
    // Set before the next line, which hangs the guest tag on this node.
    screen.vipPlashke = screen._vipPanelStar->Self();
    Localize(Tag(screen.vipPlashke, At(Anchor::Top, {0, 14}, {300, 88}), "", Tone::Gold), "header_vip_guest");
    screen.SetKeysTargetTransform(
        RectTransform::Of(Group(screen, "Keys", At(Anchor::Bottom, Footer(0, 300), {330, 110}))));

    Place shopPlace = RoomButtonPlace();
    // The shop mirrors the room button: the anchors move to the other corner and the x offset
    // changes sign, while height and size stay shared. Moving the room button therefore moves the
    // shop too.
    shopPlace.anchorMin = shopPlace.anchorMax = Anchor::BottomRight;
    shopPlace.offset.x *= -1;
    screen.inventoryButton = AddCornerButton(screen, "Shop", shopPlace, Tone::Blue, "shop", "start_shop");
    AddRoomButton(screen);
    AddStartButtons(screen);
    AddSettings(screen);
    AddStartTutorials(screen);
}
