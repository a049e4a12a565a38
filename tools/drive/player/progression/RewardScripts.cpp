/*
 * Plays the screens and popups that hand out rewards or show progress. The script objects at the
 * end tie each function to a screen name or, for a popup, to a test of whether it is up. The
 * functions keep no state of their own between calls, and most open with a wait, longer for a
 * player who plays well, before they tap a button by name.
 */
#include "drive/player/Script.h"
#include "game/core/screens/UIScreens.h"
#include "game/progression/league/LeaderBoardPopup.h"
#include "game/progression/league/WidgetLeaderBoard.h"
#include "game/progression/loot/LootBox.h"
#include "game/progression/loot/ScreenLootBox.h"
#include "game/progression/presents/LeagueCompletePresent.h"
#include "game/progression/presents/ScreenGiveItem.h"

namespace {

// Null both when there is no UIScreens yet and when it has no such element, so the popup tests can
// be asked at any time.
template <class T>
Ref<T> Element() {
    const UIScreens* screens = UIScreens::Existing();
    return screens ? screens->GetElement<T>() : nullptr;
}

template <class T>
bool IsShown() {
    const Ref<T> element = Element<T>();
    return element && element->IsRunning();
}

void PlayPresent(Hand& hand) {
    hand.Wait(0.3f);
    // A poor player leaves at once if "NoThanks" can be tapped. If that tap fails, it goes on to
    // "Open" and then "Take", like a good player.
    if (!hand.PlaysWell() && hand.TapButton("NoThanks")) return;
    if (!hand.TapButton("Open")) hand.TapButton("Take");
}

void PlayProgress(Hand& hand) {
    constexpr float AdmiringSeconds = 3.2f;
    hand.Wait(hand.PlaysWell() ? AdmiringSeconds : 0.3f);
    if (!hand.TapButton("Collect")) hand.TapButton("Next");
}

void PlayLootBoxes(Hand& hand) {
    hand.Wait(0.8f);
    if (ScreenLootBox::isAllKeysUsed) {
        // "NoThanks" is the way out for a poor player, and also for a good one whose tap on
        // "TakeOffer" fails.
        if (!hand.PlaysWell() || !hand.TapButton("TakeOffer", 2)) hand.TapButton("NoThanks");
        return;
    }
    const auto& boxes = Element<ScreenLootBox>()->Boxes();
    // One call opens at most one box, the first that is still closed. With every box open, nothing
    // is tapped.
    const auto closed = std::ranges::find_if(boxes, [](const auto& box) { return !box->IsOpened(); });
    if (closed != boxes.end()) hand.TapNode((*closed)->Self());
}

void PlayLeague(Hand& hand) {
    constexpr float ClimbSeconds = 6;
    hand.Wait(hand.PlaysWell() ? ClimbSeconds : 0.5f);
    const auto isSettled = [] { return !LeaderBoardSystem::Instance().IsPlayerLevelUpgraded(); };
    // A good player taps "Back" only once the upgrade flag has cleared, and not at all if that
    // wait fails. A poor player does not look at the flag.
    if (!hand.PlaysWell() || hand.WaitUntil(isSettled)) hand.TapButton("Back", ClimbSeconds);
}

bool IsPromotionUp() {
    const Ref<WidgetLeaderBoard> league = Element<WidgetLeaderBoard>();
    return league && league->leaderBoardPopup->IsRunning();
}

void AcceptPromotion(Hand& hand) {
    hand.Wait(2);
    hand.TapButton("LeagueOk");
    hand.Wait(0.5f);
}

void AdmirePurchase(Hand& hand) {
    hand.Wait(hand.PlaysWell() ? 2.6f : 0.6f);
    hand.TapButton("Take");
    hand.Wait(0.4f);
}

const ScreenScript present("PRESENT_HUD", PlayPresent);
const ScreenScript progress("GAME_PROGRESS", PlayProgress);
const ScreenScript lootBoxes("LOOTBOX_SCREEN", PlayLootBoxes);
const ScreenScript league("LEADER_BOARD_SCREEN", PlayLeague);
const PopupScript promotion(IsPromotionUp, AcceptPromotion);
const PopupScript leaguePresent(IsShown<LeagueCompletePresent>, PlayPresent);
const PopupScript purchase(IsShown<ScreenGiveItem>, AdmirePurchase);

}  // namespace
