/*
 * Registers what to do about a card, the console and the pause screen, each of which can interrupt
 * a script.
 */
#include "drive/GameProbe.h"
#include "drive/player/Script.h"
#include "engine/console/Console.h"
#include "sdk/Host.h"

namespace {

// The console is dealt with before a card, and the pause screen after popups of the default layer
// 0.
constexpr int CardLayer = 100, ConsoleLayer = 200, PauseLayer = -100;
constexpr float ReadingSeconds = 0.6f;

void AnswerCard(Hand& hand) {
    hand.Wait(ReadingSeconds);
    // Only an advert that has not run out yet has "AdvertSkip".
    if (!hand.PlaysWell() && hand.TapButton("AdvertSkip")) return;
    hand.TapButton("CardAccept") || hand.TapButton("CardClose");
}

bool IsPaused() {
    return GameProbe::Screen() == "PAUSE_HUD";
}

void Resume(Hand& hand) {
    hand.Wait(ReadingSeconds);
    // The pause may have ended during the wait, and the back press would then reach another
    // screen.
    if (IsPaused()) hand.Back();
}

const PopupScript card(MoxKit::IsCardShown, AnswerCard, CardLayer);
const PopupScript console(Console::IsVisible, &Hand::Back, ConsoleLayer);
const PopupScript pauseScreen(IsPaused, Resume, PauseLayer);

}  // namespace
