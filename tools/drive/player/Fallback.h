#pragma once

class Hand;

/// How the player gets through a phase or a screen that has no script.
namespace Fallback {

/// Taps a button whose name says that it leads on, such as "Next" or "Claim". False when there is none.
bool TapOnwardButton(Hand& hand);

void PlayPhase(Hand& hand);
void PlayScreen(Hand& hand);

}  // namespace Fallback
