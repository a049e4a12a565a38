/*
 * Holds the plain records that PlayerData stores, some as a single value and some in lists. Each
 * record pairs its members with a Fields method that passes every member, by name and by
 * reference, to the data object it is given. Because that object's type is a template parameter,
 * one list of fields can serve both writing and reading. The initialisers beside the members
 * describe a record that nobody has filled in yet.
 */
#pragma once

#include <string>

#include "game/idle/RoomItemType.h"

/// The records of the save game. The names and the order of their fields are the stored format.
namespace SaveRecords {

/// A catalogue item that the player has, by name.
struct Item {
    // The name is the whole link to the catalogue, so renaming an item there cuts off the entries
    // already saved.
    std::string name;
    bool isSelected = false;

    // The members go in by reference and the method is not const, so that a reader can fill them
    // in through the same calls that a writer uses.
    void Fields(auto& data) {
        data.Field("name", name);
        data.Field("isSelected", isSelected);
    }
};

/// A present that was declined and will be offered again.
struct DeferredItem {
    std::string name;

    // One field is still wrapped as a record, which leaves room for more fields without changing
    // the list's shape.
    void Fields(auto& data) { data.Field("name", name); }
};

/// How far one item of the idle restaurant is upgraded.
struct RoomItemState {
    // None until the record is read or filled in.
    RoomItemType type = RoomItemType::None;
    int level = 0;
    int rewardWall = 0;

    void Fields(auto& data) {
        data.Field("type", type);
        data.Field("level", level);
        data.Field("rewardWall", rewardWall);
    }
};

/// The knife last received. Play uses the selected knife of the inventory instead.
struct CurrentKnife {
    // PlayerData starts this at "K_Default"; after ClearAll it is empty until Setup runs again.
    std::string name;

    void Fields(auto& data) { data.Field("name", name); }
};

/// The player's switches.
struct Settings {
    // The three switches start on, so a player with no stored settings has sound, music and
    // vibration, while the two flags after them start false.
    bool isSoundEnable = true;
    // SoundButton writes this together with isSoundEnable, so the two agree after every press of
    // it.
    bool isMusicEnable = true;
    bool isVibrationEnable = true;
    bool isFirstRunActivated = false;
    bool isFirstLootGetted = false;

    // A new switch needs a line here besides its member; without one it would work during play but
    // never reach the store.
    void Fields(auto& data) {
        data.Field("isSoundEnable", isSoundEnable);
        data.Field("isMusicEnable", isMusicEnable);
        data.Field("isVibrationEnable", isVibrationEnable);
        data.Field("isFirstRunActivated", isFirstRunActivated);
        data.Field("isFirstLootGetted", isFirstLootGetted);
    }
};

/// Which tutorials have been shown.
struct Tutorals {
    // Every flag starts false, so the default record that PlayerData passes means that no tutorial
    // has been shown.
    bool isShowedSprinkled = false;
    bool isShowedRolling = false;
    bool isShowedCut = false;
    bool isShowedCleaning = false;
    bool isShowedFishSlice = false;
    bool isShowedRubbing = false;
    bool isShowedSwitchPlate = false;
    bool isShowedIdleStartScreenFocus = false;
    bool isShowedIdleMoneyFocus = false;
    bool isShowedIdleTableFocus = false;
    bool isShowedIdleMoneyFocusExit = false;
    bool isShowedIdleBarFocus = false;
    bool isShowedCrystalsIdleRoom = false;
    bool isShowedCrystalButtonFocus = false;
    bool isShowedNoodles = false;
    bool isShowedWok = false;
    bool isShowedMoneyDrag = false;
    bool isShowedFishCutting = false;
    bool isShowedNigiriHold = false;
    bool isShowedNigiriSwipe = false;
    bool isShowedSoup = false;
    bool isShowedTapWorld = false;
    bool isShowedWorldTutorial = false;
    bool isShowedIdleExtraUpgradeTutorial = false;
    bool isShowedMyshlangStarsStart = false;
    bool isShowedMyshlangStarsEnd = false;
    bool isShowedLeaderBoard = false;

    // Each string is the key inside the stored text, separate from the C++ name. A member can be
    // renamed freely as long as its string stays, but a changed string no longer matches the flags
    // that players have already saved.
    void Fields(auto& data) {
        data.Field("isShowedSprinkled", isShowedSprinkled);
        data.Field("isShowedRolling", isShowedRolling);
        data.Field("isShowedCut", isShowedCut);
        data.Field("isShowedCleaning", isShowedCleaning);
        data.Field("isShowedFishSlice", isShowedFishSlice);
        data.Field("isShowedRubbing", isShowedRubbing);
        data.Field("isShowedSwitchPlate", isShowedSwitchPlate);
        data.Field("isShowedIdleStartScreenFocus", isShowedIdleStartScreenFocus);
        data.Field("isShowedIdleMoneyFocus", isShowedIdleMoneyFocus);
        data.Field("isShowedIdleTableFocus", isShowedIdleTableFocus);
        data.Field("isShowedIdleMoneyFocusExit", isShowedIdleMoneyFocusExit);
        data.Field("isShowedIdleBarFocus", isShowedIdleBarFocus);
        data.Field("isShowedCrystalsIdleRoom", isShowedCrystalsIdleRoom);
        data.Field("isShowedCrystalButtonFocus", isShowedCrystalButtonFocus);
        data.Field("isShowedNoodles", isShowedNoodles);
        data.Field("isShowedWok", isShowedWok);
        data.Field("isShowedMoneyDrag", isShowedMoneyDrag);
        data.Field("isShowedFishCutting", isShowedFishCutting);
        data.Field("isShowedNigiriHold", isShowedNigiriHold);
        data.Field("isShowedNigiriSwipe", isShowedNigiriSwipe);
        data.Field("isShowedSoup", isShowedSoup);
        data.Field("isShowedTapWorld", isShowedTapWorld);
        data.Field("isShowedWorldTutorial", isShowedWorldTutorial);
        data.Field("isShowedIdleExtraUpgradeTutorial", isShowedIdleExtraUpgradeTutorial);
        data.Field("isShowedMyshlangStarsStart", isShowedMyshlangStarsStart);
        data.Field("isShowedMyshlangStarsEnd", isShowedMyshlangStarsEnd);
        data.Field("isShowedLeaderBoard", isShowedLeaderBoard);
    }
};

}  // namespace SaveRecords
