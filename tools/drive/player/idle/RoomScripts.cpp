/*
 * Plays the room, city and tips screens, and answers the popups for offline income, the present
 * and the kitchen. `PlayRoom` does one thing in each run, a tutorial's wish before any other, and
 * returns; the player runs it again a step later. Once nothing is left it taps "Back". Extra
 * money, upgrades, the city and the league are named errands, which `OncePerLevel` limits, so the
 * visit comes to an end.
 */
#include "drive/player/Script.h"
#include "drive/player/idle/RoomPlay.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/idle/income/CollectButton.h"
#include "game/idle/income/WidgetOfflineIncome.h"
#include "game/idle/progress/ScreenIdlePresent.h"
#include "game/idle/progress/ScreenKitchenUnlocked.h"
#include "game/idle/room/BlackScreen.h"
#include "game/idle/room/Room.h"
#include "game/idle/room/RoomItem.h"
#include "game/idle/room/RoomShower.h"
#include "game/idle/room/ScreenRoom.h"
#include "game/idle/room/UpgradeButton.h"
#include "game/idle/tutorials/CrystalsTutor.h"
#include "game/idle/tutorials/WidgetIdleFocus.h"
#include "game/screens/ads/AdsWraper.h"
#include "game/screens/ads/MoxKitApp.h"

namespace {

/// Leaves some money for the shop.
constexpr int UpgradesInALevel = 3;
constexpr int LevelsBetweenCityVisits = 5;

template <class T>
bool IsShown() {
    const UIScreens* screens = UIScreens::Existing();
    return screens && screens->GetElement<T>()->Self().IsActive();
}

/// Drags the room until the item's button is well clear of the screen's edges.
void BringIntoView(Hand& hand, const Ref<RoomItem>& item) {
    constexpr int MostDrags = 4;
    for (int drag = 0; drag < MostDrags && item; ++drag) {
        const Vec2 place = Hand::Aim(item->upgradeButtonPosition->Position());
        if (place.x > 160 && place.x < 920 && place.y > 260 && place.y < 1330) return;
        // From the road, where no button floats, or from the roofs.
        const Vec2 pull = (Hand::Middle - place).ClampedLength(450);
        // For a button at (540, 1700) the way to the middle is (0, -900), cut to (0, -450), so the
        // finger goes from (540, 1550) to (540, 1100). Halving x centres the drag on the middle of
        // the screen.
        const Vec2 from{Hand::Middle.x - pull.x / 2, pull.y > 0 ? 260.f : 1550.f};
        hand.Drag(from, from + pull, 0.4f);
        hand.Wait(0.3f);
    }
}

/// The cheapest of those on offer that can be paid; an advert counts as free.
RoomItem* BestBuy(const Room& room) {
    RoomItem* best = nullptr;
    const auto cost = [](RoomItem& item) { return item.IsCurrentStateReward() ? 0 : item.data->NextState()->price; };
    for (const Ref<RoomItem>& item : room.roomItems) {
        const bool isForAdvert =
            item->IsCurrentStateReward() && AdsWraper::IsRewardedAvailable(MoxKitApp::AD_REWARDED_ROOM_ITEM);
        // An item needs a running button, and either an advert that is ready or an upgrade that
        // can be paid for.
        if (!item->UpgradeButton()->IsRunning() || !(isForAdvert || item->data->IsCanBeUpgraded())) continue;
        // Strictly cheaper, so the first of equally cheap items wins.
        if (!best || cost(*item) < cost(*best)) best = item.Get();
    }
    return best;
}

/// Does what a running tutorial asks for. False when none runs.
bool FollowTutorial(Hand& hand, const Room& room) {
    if (const Ref<WidgetIdleFocus> focus = Scenes::Find<WidgetIdleFocus>()) {
        const bool isExtra = focus->FingerExtra().IsActive();
        const int table = isExtra ? room._extraTutorialTableId : room._tutorialTableId;
        // Without a finger on show there is nothing to buy yet, but the result is still true,
        // which keeps `PlayRoom` from leaving.
        if (isExtra || focus->Finger().IsActive()) BuyUpgrade(hand, *room.roomItems[size_t(table)]);
        return true;
    }
    if (!room.crystalsTutor->IsTutor()) return false;
    if (!PlayerData::Instance().tutorials.Value().isShowedCrystalButtonFocus)
        BuyUpgrade(hand, *room.crystalsTutor->upgradedRoomItem);
    return true;
}

bool IsCityWorthAVisit(const ScreenRoom& screen) {
    if (screen._worldTutorial->Self().IsActive()) return true;
    return screen.CityButton().IsRunning() && PlayerData::Instance().usualLevel % LevelsBetweenCityVisits == 0;
}

/// Does the next thing that a keen player would. False when nothing is left.
bool TendRoom(Hand& hand, const Room& room) {
    const ScreenRoom& screen = *UIScreens::Instance().GetElement<ScreenRoom>();
    // `CanTap` comes before `OncePerLevel`, so the errand is not used up while the button is out
    // of reach.
    if (hand.TapButton("CollectIdleMoney") ||
        (Hand::CanTap("WatchForMoney") && hand.OncePerLevel("extra money") && hand.TapButton("WatchForMoney"))) {
        hand.Wait(2);
        return true;
    }
    RoomItem* item = BestBuy(room);
    for (int purchase = 0; item && purchase < UpgradesInALevel; ++purchase) {
        // Finds the first unused number: the first run takes "upgrade 0", the next "upgrade 1",
        // then "upgrade 2". After that the loop falls through to the city. A number is spent even
        // if the purchase fails.
        if (!hand.OncePerLevel(fmt::format("upgrade {}", purchase))) continue;
        BuyUpgrade(hand, *item);
        hand.Wait(1);
        return true;
    }
    // Asking for the errand marks it as done, so it comes last, when the visit is known to be
    // worth it.
    if (!IsCityWorthAVisit(screen) || !hand.OncePerLevel("city")) return false;
    hand.TapButton("City", 2);
    hand.Wait(2);
    return true;
}

void PlayRoom(Hand& hand) {
    const RoomShower& shower = RoomShower::Instance();
    if (!shower.CanLeave() || IsShown<BlackScreen>()) return;
    // Long enough for the city's hint to come up.
    hand.Wait(0.3f);
    // Tested again because the room may have begun to change during the wait.
    if (!shower.CanLeave() || FollowTutorial(hand, *shower.room)) return;
    // The poor player goes straight back; the good one only when `TendRoom` finds nothing more to
    // do.
    if (!hand.PlaysWell() || !TendRoom(hand, *shower.room)) hand.TapButton("Back", 1);
}

void PlayCity(Hand& hand) {
    hand.Wait(3);
    // On a second visit in the same level the errand is spent, so the good player goes back too.
    if (hand.PlaysWell() && Hand::CanTap("League") && hand.OncePerLevel("league")) {
        hand.Wait(3);
        hand.TapButton("League", 2);
    } else {
        hand.TapButton("Back", 2);
    }
}

void TakeOfflineIncome(Hand& hand) {
    // "NoThanks" is also the way out for the good player when no offer can be tapped within 3 s.
    if (!hand.PlaysWell() || !hand.TapButton("TakeOffer", 3)) hand.TapButton("NoThanks", 1);
}

void TakeIdlePresent(Hand& hand) {
    const ScreenIdlePresent& screen = *UIScreens::Instance().GetElement<ScreenIdlePresent>();
    // Opening is tried without waiting. Once that button is out of reach, the same script, run
    // again while the screen shows, takes the present.
    if (!hand.TapNode(screen.openPresentButton->Self())) hand.TapNode(screen.takePresentButton->Self(), 0.5f);
}

const ScreenScript room("ROOM_SCREEN", PlayRoom);
const ScreenScript city("CITY_SCREEN", PlayCity);
const ScreenScript tips("TEABANK_SCREEN", [](Hand& hand) {
    hand.Wait(1.2f);
    hand.TapButton("CollectTips", 2);
});
const PopupScript offlineIncome(IsShown<WidgetOfflineIncome>, TakeOfflineIncome);
const PopupScript idlePresent(IsShown<ScreenIdlePresent>, TakeIdlePresent);
const PopupScript kitchen(IsShown<ScreenKitchenUnlocked>, [](Hand& hand) { hand.TapButton("ShowKitchen", 1); });

}  // namespace

// The item may be destroyed in any step, so it is followed through a `Ref` that is tested again
// after each wait.
bool BuyUpgrade(Hand& hand, RoomItem& item) {
    const Ref<RoomItem> held = item;
    const int level = item.Level();
    BringIntoView(hand, held);
    // A button that is already open is not tapped again.
    if (!held || (!held->UpgradeButton()->isOpened && !hand.TapNode(held->UpgradeButton()->Self(), 1))) return false;
    hand.Wait(0.5f);
    return held && hand.TapNode(held->UpgradeButton()->openedButton->Self(), 1) &&
           hand.WaitUntil([&] { return !held || held->Level() > level; }, 1);
}
