/*
 * Runs the move at once until the start screen's tutorial has been seen, and through the menu's
 * interstitial afterwards.
 */
#include "game/idle/common/RoomInterstitial.h"

#include "game/idle/common/IdleSave.h"
#include "game/screens/ads/MenuInterstitial.h"

void AfterRoomInterstitial(Owner owner, Action move) {
    if (!IdleSave::Tutorials().isShowedIdleStartScreenFocus) return move();
    AfterMenuInterstitial(owner, std::move(move));
}
