/*
 * The tutorials of the room are followed here one by one: played through, left halfway, or met
 * with a save that leaves them nothing to do. Progress is read from the flags in the save, and
 * PlayUntilSeen plays until a given flag is set. The camera and the cars show whether a tutorial
 * has hold of the room, since it switches them off while it runs.
 */
#include "engine/render/MeshRenderer.h"
#include "game/idle/RoomTest.h"
#include "game/idle/ambience/RoomCars.h"
#include "game/idle/camera/RoomCameraMover.h"
#include "game/idle/city/City.h"
#include "game/idle/city/RestaurantObjectFocuser.h"
#include "game/idle/tutorials/CrystalsTutor.h"
#include "game/idle/tutorials/ObjectFocuser.h"

namespace {

class RoomTutorialTest : public RoomTest {
protected:
    void PlayUntilSeen(bool Flags::* flag) {
        // A poor player will do, as the tutorial has to lead anybody to its end.
        Player(*driver, Style::Poor).PlayUntil([flag] { return IdleSave::Tutorials().*flag; });
    }
};

TEST_F(RoomTutorialTest, AGoodPlayerSeesEveryTutorialOpensTheKitchenAndVisitsTheCity) {
    Start();
    while (Saved().level <= RoomItem::LastLevelWithoutCrystals + 2) Play(1);
    const Flags& seen = IdleSave::Tutorials();
    EXPECT_TRUE(IdleSave::IsRoomTutorialDone());
    EXPECT_TRUE(seen.isShowedTapWorld && seen.isShowedWorldTutorial);
    EXPECT_TRUE(seen.isShowedCrystalButtonFocus);
    EXPECT_TRUE(IdleSave::OwnsKitchen());
}

TEST_F(RoomTutorialTest, APennilessPlayerWhoQuitsAtEveryStepStillGetsThrough) {
    // Without stars the bar has a step of its own, saved before the table's.
    ConfigureGame(R"("is_myshlang_system_enable":0)");
    // The flags stand in the order in which the steps are saved. Every round starts the game again
    // right after the step before, so the tutorial has to go on from the save alone.
    for (const auto step : {&Flags::isShowedIdleMoneyFocus, &Flags::isShowedIdleBarFocus,
                            &Flags::isShowedIdleTableFocus, &Flags::isShowedIdleMoneyFocusExit}) {
        Start();
        OpenRoom();
        PlayUntilSeen(step);
    }
    driver->Wait(1);
    // The table has been bought once and nothing is left over, so the restarts neither charged nor
    // paid twice.
    EXPECT_EQ(Item(RoomItemType::Table1).Level(), 1);
    EXPECT_EQ(Money(), 0);
    ExpectNothingLeftBehind();
}

TEST_F(RoomTutorialTest, TheFirstVisitDimsAllButWhatItShowsToThreeTenthsAlphaIncluded) {
    Start();
    OpenRoom();
    ObjectFocuser& focuser = Shower().Self().Require<ObjectFocuser>();
    // The extra half second makes sure that the fade is over before the colour is read.
    driver->Wait(focuser.HideDuration() + 0.5f);
    const auto renderers = Shower().room->Self().GetAllInChildren<MeshRenderer>();
    const auto floor =
        std::ranges::find(renderers, "Floor", [](const MeshRenderer* each) { return each->Self().name; });
    ASSERT_NE(floor, renderers.end());
    const Material& material = *(*floor)->SharedMaterial();
    // The colour is copied before the reset, because the same shared material is read again for
    // the stored one.
    const Color dimmed = material.MainColor();
    focuser.ResetAllObjects(true);
    const Color stored = material.MainColor();
    // With an alpha near zero, three tenths of it could hardly be told from the whole. A stored 1
    // has to come out as 0.3, give or take 0.005.
    ASSERT_GT(stored.a, 0.5f);
    for (const auto part : {&Color::r, &Color::g, &Color::b, &Color::a})
        EXPECT_NEAR(dimmed.*part, stored.*part * 0.3f, 0.005f);
}

TEST_F(RoomTutorialTest, TheExtraTutorialCanBeLeftByTheBackKeyAndThenFinished) {
    StartAsOwner(22, 500);
    IdleSave::MarkSeen(&Flags::isShowedCrystalButtonFocus);
    OpenRoom();
    driver->Wait(2);
    // A stopped camera shows that the tutorial has begun, so the back key really interrupts
    // something.
    ASSERT_FALSE(RoomCameraMover::IsEnabled);
    CloseRoom();
    ExpectNothingLeftBehind();

    OpenRoom();
    PlayUntilSeen(&Flags::isShowedIdleExtraUpgradeTutorial);
    driver->Wait(1);
    // Of the 500 at the start 200 are spent, and the visit that was broken off took nothing.
    EXPECT_EQ(Money(), 300);
    ExpectNothingLeftBehind();
}

TEST_F(RoomTutorialTest, TheCrystalsTutorialWaitsForItsButtonAndGivesOneCrystal) {
    StartAsOwner(15);
    OpenRoom();
    EXPECT_FALSE(Shower().room->crystalsTutor->IsTutor());
    CloseRoom();

    // Level 15 is one too early, and 16 is the first of the two at which the tutorial runs.
    Saved().level.SetValue(16);
    OpenRoom();
    ASSERT_TRUE(Shower().room->crystalsTutor->IsTutor());
    CloseRoom();
    ExpectNothingLeftBehind();

    // The crystal has gone on something else, and there is no second one.
    Saved().crystals.SetValue(0);
    OpenRoom();
    EXPECT_FALSE(Shower().room->crystalsTutor->IsTutor());
    CloseRoom();

    // With a crystal in hand again the tutorial comes back and can be finished, which spends that
    // crystal.
    Saved().crystals.SetValue(1);
    OpenRoom();
    PlayUntilSeen(&Flags::isShowedCrystalButtonFocus);
    driver->Wait(5);
    EXPECT_EQ(Saved().crystals.Value(), 0);
    ExpectNothingLeftBehind();
}

TEST_F(RoomTutorialTest, TheCrystalsTutorialGivesUpOnAnItemAtItsLastState) {
    StartAsOwner(16);
    // The record is changed before the room opens, so the tutorial finds its lamp with nothing
    // more to buy. It has to mark itself as shown and let go of the room.
    IdleSave::FindRecord(RoomItemType::OutsideLamp)->level = 3;
    OpenRoom();
    ExpectNothingLeftBehind();
    EXPECT_TRUE(IdleSave::Tutorials().isShowedCrystalsIdleRoom);
}

TEST_F(RoomTutorialTest, LeavingTheCityTutorialLetsTheCarsRunAgain) {
    StartAsOwner(9);
    OpenRoom();
    City::Instance().TransferToCity();
    driver->Wait(3);
    // The cars must be standing first, otherwise the check after the back key would prove nothing.
    ASSERT_FALSE(RoomCars::isEnabled);
    NewHand().Back();
    driver->WaitForScreen("ROOM_SCREEN");
    EXPECT_FALSE(RestaurantObjectFocuser::isInTutorialProcess);
    ExpectNothingLeftBehind();
}

}  // namespace
