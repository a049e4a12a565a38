/*
 * Gets the player onward without a script: a phase gets a one-second hold and then a try for a
 * button, while a screen gets a short look, then a button or, failing that, a plain tap.
 */
#include "drive/player/Fallback.h"

#include "drive/GameProbe.h"
#include "drive/player/Hand.h"
#include "engine/ui/UiQuery.h"

namespace {

/// Parts of button names, the most wanted first.
constexpr const char* OnwardWords[] = {"Next",  "Continue", "NoThanks", "Decline", "Claim", "Collect",
                                       "Start", "Open",     "Ok",       "Close",   "Back"};
constexpr float LookingSeconds = 0.6f;

}  // namespace

bool Fallback::TapOnwardButton(Hand& hand) {
    const auto buttons = UiQuery::ReachableButtons();
    // The words form the outer loop, so with "Back" and "Next" both in reach, "Next" wins whatever
    // the order of the buttons.
    for (const char* word : OnwardWords) {
        for (const auto& button : buttons) {
            if (button.name.find(word) == std::string::npos) continue;
            hand.Tap(button.position);
            return true;
        }
    }
    return false;
}

void Fallback::PlayPhase(Hand& hand) {
    hand.Hold(1);
    TapOnwardButton(hand);
}

void Fallback::PlayScreen(Hand& hand) {
    hand.Wait(LookingSeconds);
    if (GameProbe::Screen() != "NONE" && !TapOnwardButton(hand)) hand.Tap();
}
