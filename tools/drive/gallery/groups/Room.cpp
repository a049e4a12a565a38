
/*
 * Photographs room items, town models and diners from fixed angles, then the idle room itself in
 * play. AddScenes starts a new game for each of four item states; OpenRoom prepares the save and
 * the customers before it shows the room, and the same Hand then drags the view across to the
 * kitchen. The last state goes on to the city.
 */
#include "drive/Driver.h"
#include "drive/gallery/Gallery.h"
#include "drive/player/Hand.h"
#include "game/core/inventory/Character.h"
#include "game/core/inventory/Database.h"
#include "game/core/save/PlayerData.h"
#include "game/idle/city/City.h"
#include "game/idle/common/IdleSave.h"
#include "game/idle/income/IdleModel.h"
#include "game/idle/room/RoomShower.h"

namespace {

constexpr ViewAngle RoomAngle{.yaw = 18, .pitch = 35};
constexpr int FrameWidth = 540;

/// Opens the room with its tutorials behind it, every seat taken and every item at least in this state.
void OpenRoom(Hand& hand, int state) {
    using Flags = SaveRecords::Tutorals;
    for (const auto flag :
         {&Flags::isShowedIdleMoneyFocus, &Flags::isShowedIdleTableFocus, &Flags::isShowedIdleMoneyFocusExit})
        IdleSave::MarkSeen(flag);
    // Raises levels but never lowers them: at state 2 a record of level 1 becomes 2 and one of
    // level 3 stays 3.
    for (auto& record : PlayerData::Instance().roomItemsStates.Value()) record.level = std::max(record.level, state);
    // State 0 goes without the grant, so its kitchen frame shows what the new game starts with.
    if (state > 0) IdleSave::GrantKitchen();
    Idle::IdleModel& model = Idle::IdleModel::Instance();
    model.customerPrefabs = Database::Instance().GetItemsByType<Inventory::Character>();
    for (const Inventory::Character* character : model.customerPrefabs) model.AddCustomer(character->name);
    RoomShower::Instance().ShowRoom(true);
    hand.Wait(9);
}

void AddScenes(Gallery& gallery) {
    constexpr int States = 4;
    gallery.BeginSheet("scenes", 3, FrameWidth);
    for (int state = 0; state < States; ++state) {
        Driver& driver = gallery.NewGame();
        Hand hand(Style::Good, [&driver] { driver.Step(); });
        OpenRoom(hand, state);
        gallery.AddFrame(fmt::format("Restaurant {}", state));
        hand.Drag({200, 300}, {900, 280}, 0.5f);
        hand.Wait(1);
        gallery.AddFrame(fmt::format("Kitchen {}", state));
        // States 0 to 2 stop here with two frames each; state 3 adds the city, which makes nine
        // frames in all.
        if (state < States - 1) continue;
        City::Instance().TransferToCity();
        hand.Wait(5);
        gallery.AddFrame("City");
    }
}

const GalleryGroup room("room", [](Gallery& gallery) {
    gallery.BeginSheet("items", 8, 240);
    gallery.AddTemplates("Room/Items/", {RoomAngle});
    gallery.BeginSheet("town");
    for (const char* folder : {"City/Buildings/", "Cars/", "Tips/"}) gallery.AddTemplates(folder, {RoomAngle});
    gallery.AddTemplates("Diners/", {{.yaw = 200, .pitch = 30}});
    AddScenes(gallery);
});

}  // namespace
