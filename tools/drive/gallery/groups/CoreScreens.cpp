/*
 * Walks a new game through its start screen, its settings with a tutorial tip, and the offline
 * message, with a frame of each. Taps go through the player's hand, and the waits give each
 * element time to appear.
 */
#include "drive/gallery/Gallery.h"
#include "drive/player/Hand.h"
#include "game/core/controls/PopupMessage.h"
#include "game/core/controls/WidgetTutorial.h"
#include "game/core/screens/UIScreens.h"

namespace {

const GalleryGroup group("controls", [](Gallery& gallery) {
    Driver& game = gallery.NewGame();
    Hand hand(Style::Good, [&] { game.Step(); });
    game.Wait(2);
    gallery.AddFrame("start");

    hand.TapButton("SettingsButton");
    game.Wait(0.5);
    hand.TapButton("Sound");
    UIScreens::Instance().GetElement<WidgetTutorial>()->ShowTutor("game_subtitle").SetWindowPosition({0, -300});
    game.Wait(1);
    gallery.AddFrame("settings and tip");

    // The settings are not closed first, so the message comes up while they are open.
    UIScreens::Instance().GetElement<PopupMessage>()->Show("no_internet_connection_message");
    game.Wait(0.5);
    gallery.AddFrame("offline");
});

}  // namespace
