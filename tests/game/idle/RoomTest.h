/*
 * Common ground for the tests of the restaurant room. It gives short names to the save, the room
 * and the screen elements, prepares saves that skip the first tutorial, and drives the room
 * through a simulated hand. A test usually prepares the save, opens the room, acts, and ends with
 * ExpectNothingLeftBehind.
 */
#pragma once

#include "drive/player/idle/RoomPlay.h"
#include "engine/ui/Graphic.h"
#include "game/core/save/PlayerData.h"
#include "game/core/screens/UIScreens.h"
#include "game/idle/ambience/RoomCars.h"
#include "game/idle/camera/RoomCameraMover.h"
#include "game/idle/common/IdleSave.h"
#include "game/idle/room/Room.h"
#include "game/idle/room/RoomItem.h"
#include "game/idle/room/RoomShower.h"
#include "game/idle/room/ScreenRoom.h"
#include "game/idle/room/UpgradeButton.h"
#include "game/idle/tutorials/WidgetCrystalsTutor.h"
#include "game/idle/tutorials/WidgetIdleFocus.h"
#include "support/GameTest.h"

/// The real game, with short cuts into the restaurant.
class RoomTest : public GameTest {
protected:
    using Flags = SaveRecords::Tutorals;

    static PlayerData& Saved() { return PlayerData::Instance(); }
    static int Money() { return Saved().money; }
    static RoomShower& Shower() { return RoomShower::Instance(); }
    // Item types count from 1 and the list from 0. The room has to be loaded, as it is reached
    // through the shower.
    static RoomItem& Item(RoomItemType type) { return *Shower().room->roomItems.at(size_t(type) - 1); }
    template <class T>
    static T& Element() {
        return *UIScreens::Instance().GetElement<T>();
    }
    template <class T>
    static bool IsShown() {
        return Element<T>().Self().IsActive();
    }

    // Takes bare JSON members without their braces; an empty text gives empty settings.
    void ConfigureGame(const std::string& members) { Configure(R"({"game_settings":{)" + members + "}}"); }
    // The bar's step is not among these flags, so it stays unseen.
    static void SkipFirstTutorial() {
        for (const auto flag : {&Flags::isShowedIdleStartScreenFocus, &Flags::isShowedIdleMoneyFocus,
                                &Flags::isShowedIdleTableFocus, &Flags::isShowedIdleMoneyFocusExit}) {
            IdleSave::MarkSeen(flag);
        }
    }
    // Both counters are set, to keep them in step.
    static void SetLevel(int level) {
        Saved().level.SetValue(level);
        Saved().usualLevel.SetValue(level);
    }
    /// Starts as someone who has been through the first room tutorial.
    void StartAsOwner(int level = 1, int money = 0) {
        // The game starts before the save is changed, and is not started again afterwards.
        Start();
        SkipFirstTutorial();
        SetLevel(level);
        Saved().money.SetValue(money);
    }
    void OpenRoom() {
        Shower().ShowRoom(true);
        // The room counts as open once it can be left. A failed wait ends this helper but not the
        // test that called it.
        ASSERT_TRUE(driver->WaitUntil([] { return Shower().CanLeave(); }));
        driver->Wait(0.7);
    }
    void CloseRoom() {
        NewHand().Back();
        driver->WaitForScreen("START_GAME", 2);
        driver->Wait(0.7);
    }
    bool Buy(RoomItemType type) {
        Hand hand = NewHand();
        return BuyUpgrade(hand, Item(type));
    }
    // The result is false when the button could not be tapped, so callers that depend on the tap
    // should assert it.
    bool Tap(const std::string& button) { return NewHand().TapButton(button, 8); }
    // Tutorials stop the camera and the cars, show focus widgets and tint the back button.
    // Whichever way one ends, all of that has to be undone, and this can be asked with the room
    // closed as well.
    static void ExpectNothingLeftBehind() {
        EXPECT_TRUE(RoomCameraMover::IsEnabled);
        EXPECT_TRUE(RoomCars::isEnabled);
        EXPECT_FALSE(IsShown<WidgetIdleFocus>());
        EXPECT_FALSE(IsShown<WidgetCrystalsTutor>());
        EXPECT_EQ(Element<ScreenRoom>().backButton->Self().Require<Graphic>().Tint(), Color::White);
    }
};
