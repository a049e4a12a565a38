/*
 * Runs the crystal tutorial as one task: it grants a crystal if needed, moves the camera to the
 * item, waits for the purchase and then points out the counters. Two saved flags steer it.
 * `isShowedCrystalsIdleRoom` is set when the tutorial starts or is found impossible, and
 * `isShowedCrystalButtonFocus` only after the purchase, so a tutorial cancelled before that can
 * start again.
 */
#include "game/idle/tutorials/CrystalsTutor.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/idle/camera/RoomCameraMover.h"
#include "game/idle/common/IdleSave.h"
#include "game/idle/common/WalletLink.h"
#include "game/idle/income/WidgetIdleMoney.h"
#include "game/idle/room/RoomItem.h"
#include "game/idle/room/UpgradeButton.h"
#include "game/idle/tutorials/WaitOrTap.h"
#include "game/idle/tutorials/WidgetCrystalsTutor.h"
#include "game/progression/wallet/WidgetWallet.h"

using Flags = SaveRecords::Tutorals;

namespace {

constexpr int FirstLevel = 13;
constexpr int GiftCrystals = 1;

bool IsGiftDue() {
    // The flag makes this a single gift, even if the player is later out of crystals again.
    return PlayerData::Instance().crystals <= 0 && !IdleSave::Tutorials().isShowedCrystalsIdleRoom;
}

}  // namespace

void CrystalsTutor::OnCreate() {
    widgetCrystalsTutor = UIScreens::Instance().GetElement<WidgetCrystalsTutor>();
}

void CrystalsTutor::StartTutorialIfDue() {
    const PlayerData& player = PlayerData::Instance();
    if (IsTutor() || IdleSave::Tutorials().isShowedCrystalButtonFocus) return;
    if (player.usualLevel < FirstLevel || player.level <= RoomItem::LastLevelWithoutCrystals) return;

    const IdleRoom::RoomItemState* next = upgradedRoomItem->data->NextState();
    // The gift is only reckoned with here and is granted in `Tutorial`. A player with no crystals
    // thus passes for a price of 1, but not for 2.
    const int crystals = IsGiftDue() ? GiftCrystals : player.crystals.Value();
    if (next && next->currencyType == IdleRoom::CurrencyType::Hard && next->price <= crystals) return StartTutorial();
    // Until this is set the room opens by itself after every level, for a tutorial that cannot come.
    IdleSave::MarkSeen(&Flags::isShowedCrystalsIdleRoom);
}

void CrystalsTutor::StartTutorial() {
    tutorial = StartTask(Tutorial());
}

Task CrystalsTutor::Tutorial() {
    // Has to come before the flag is set, because `IsGiftDue` is false from then on.
    if (IsGiftDue()) PlayerData::Instance().crystals.SetValue(GiftCrystals);
    IdleSave::MarkSeen(&Flags::isShowedCrystalsIdleRoom);
    WalletLink::Widget().UpdateCrystalsCounter(false);
    upgradedRoomItem->UpdateButton();
    widgetCrystalsTutor->Show(false);
    // Off for as long as the tutorial holds the camera. Both ways out, the end of this task and
    // `Cancel`, have to switch it on again.
    RoomCameraMover::IsEnabled = false;
    Eye::Instance().DoCamera(tutorCameraPos, 0.4f, false);
    co_await WaitReal(1.5f);

    co_await WaitForUpgrade();
    co_await ShowCounter();

    // The mover did not bring the camera here, so it is given the position before it takes over.
    Self().Require<RoomCameraMover>().RestAt(tutorCameraPos->Self().Position());
    RoomCameraMover::IsEnabled = true;
    co_await WaitReal(0.4f);
    widgetCrystalsTutor->Hide(false);
    UIScreens::Instance().GoToScreen(TypeScreen::ROOM_SCREEN);
}

Task CrystalsTutor::WaitForUpgrade() {
    widgetCrystalsTutor->ShowFingerTutor(*upgradedRoomItem->upgradeButtonPosition);
    Lift(upgradedRoomItem->UpgradeButton()->Self(), true);
    // The level is captured when the wait begins, and any change of it counts as the purchase.
    co_await While([this, level = upgradedRoomItem->Level()] { return upgradedRoomItem->Level() == level; });
    // Saved before the counters are shown, so that a cancel from here on does not bring the
    // tutorial back.
    IdleSave::MarkSeen(&Flags::isShowedCrystalButtonFocus);
    co_await WaitReal(0.1f);
    LowerAll();
    widgetCrystalsTutor->HideFingerTutor();
}

Task CrystalsTutor::ShowCounter() {
    widgetCrystalsTutor->ShowCounterTutor();
    co_await WaitReal(0.2f);
    Lift(UIScreens::Instance().GetElement<WidgetIdleMoney>()->Self(), false);
    Lift(WalletLink::Widget().Self(), false);
    co_await WaitOrTap(3);
    LowerAll();
    widgetCrystalsTutor->HideCounterTutor();
}

void CrystalsTutor::Lift(Node& node, bool takesTaps) {
    lifts.push_back(node.Add<Canvas>([](Canvas& canvas) { canvas.sortingOrder = 1; }));
    if (takesTaps) lifts.push_back(node.Add<Raycaster>());
}

void CrystalsTutor::LowerAll() {
    // The list is emptied first, so calling this twice does no harm, and `Cancel` can use it at
    // any step. An entry is empty if its node was destroyed meanwhile.
    for (const Ref<Component>& lift : std::exchange(lifts, {})) {
        if (lift) lift->Remove();
    }
}

void CrystalsTutor::Cancel() {
    if (!IsTutor()) return;
    // Stopped first, so that the task cannot lift another node after the clean-up. The saved flags
    // and the gift stay.
    tutorial.Stop();
    LowerAll();
    widgetCrystalsTutor->Hide(true);
    RoomCameraMover::IsEnabled = true;
}
