/*
 * Assembles the restaurant from the catalogue: a node for each item with its button and seats,
 * then the effect places, camera, kitchen lock, cooks, waiting line and street. The builders share
 * one Room and fill in its fields as they go, and some read what an earlier one left there, so the
 * order in BuildRoom counts. Camera views are given as a point on the ground, which RoomView turns
 * into a place for the camera. RoomSeats lists the seats as data and shares SeatName with
 * AddSeats, so that the names agree.
 */
#include "content/idle/room/RoomTemplate.h"

#include "content/core/ui/Controls.h"
#include "content/customers/CustomerContent.h"
#include "content/idle/models/Joinery.h"
#include "content/idle/models/RoomModels.h"
#include "content/idle/models/RoomPlan.h"
#include "content/idle/room/FarView.h"
#include "content/idle/room/RoomCatalog.h"
#include "content/idle/room/Scenery.h"
#include "content/idle/room/Traffic.h"
#include "content/idle/screens/IdleScreens.h"
#include "content/kit/Effects.h"
#include "engine/animation/ScenePath.h"
#include "game/core/data/EnumNames.h"
#include "game/customers/cooks/CookerWays.h"
#include "game/idle/ambience/RoomCars.h"
#include "game/idle/camera/IdleCameraSwiper.h"
#include "game/idle/camera/RoomCameraMover.h"
#include "game/idle/income/CustomerSlot.h"
#include "game/idle/income/IdlePersonsQueue.h"
#include "game/idle/progress/KitchenUnlockDisplay.h"
#include "game/idle/room/IdleKitchen.h"
#include "game/idle/room/Room.h"
#include "game/idle/tutorials/CrystalsTutor.h"

using enum RoomItemType;
using namespace RoomPlan;
using Joinery::Furnish;

namespace {

constexpr FarView RoomView{.yaw = 15, .pitch = 42, .distance = 610};
constexpr Vec3 HallTarget{4, 0, -14}, KitchenTarget{-112, 0, 28}, GateTarget{-8, 0, -52};

/// Where an item stands, and where the tip of its button is; both in the room's space.
struct Placing {
    RoomItemType type;
    Vec3 position, button;
};

// AddItems looks up each type of the catalogue here and does not check for a miss, so an item
// added there needs a row here. The order of the rows does not matter.
constexpr Placing Placings[] = {
    {WallFloor, {}, {48, 14, 62}},
    {Table1, {-31, 0, -44}, {-31, 12, -42}},
    {Table2, {33, 0, -44}, {33, 12, -42}},
    {Table3, {-31, 0, 1}, {-31, 12, 3}},
    {Table4, {33, 0, 1}, {33, 12, 3}},
    {Tree, {-46, 0, 49}, {-46, 26, 49}},
    {BarTable, {11, 0, 37}, {4, 19, 37}},
    {FishFridge, {-150, 0, 2}, {-150, 20, 2}},
    {KitchenWallFloor, {}, {-80, 2, -16}},
    {Stove, {-116, 0, 55}, {-116, 28, 55}},
    {Racktable, {-81, 0, 58}, {-81, 30, 58}},
    {Fridge, {-150, 0, 55}, {-150, 32, 55}},
    {KitchenTable, {-112, 0, 4}, {-126, 10, -2}},
    {OutsideTable, {39, 0, -100}, {38, 14, -102}},
    {OutsideTree, {-48, 0, -108}, {-48, 20, -112}},
    {OutsideLamp, {0, 0, FenceLine + 7}, {-22, 22, FenceLine + 4}},
    {OutsideFence, {0, 0, FenceLine}, {-66, 8, FenceLine}},
};

/// The tables in the order in which guests take them.
constexpr RoomItemType SeatingOrder[] = {Table1, Table4, Table2, Table3};

// Numbers the seats by the table's turn, with the second side following after all the tables.
// Table4 has turn 1, so its seats are Seat2 on side 1 and 1 + 1 + 4 = Seat6 on side -1. The table
// must be in SeatingOrder.
std::string SeatName(RoomItemType table, int side) {
    const auto turn = std::ranges::find(SeatingOrder, table) - std::begin(SeatingOrder);
    return fmt::format("Seat{}", turn + 1 + (side > 0 ? 0 : std::ssize(SeatingOrder)));
}

// Sets two slots at mirrored x, with yaws of 180 plus and minus SeatTurn. It reads the table's
// data for the names, so that must be set beforehand.
void AddSeats(RoomItem& table) {
    for (const int side : {1, -1}) {
        const Vec3 place{SeatSide * float(side), 0, SeatBehind};
        table.Self()
            .AddChild(SeatName(table.data->itemType, side), place, {0, 180 + SeatTurn * float(side), 0})
            .Add<Idle::CustomerSlot>();
    }
}

// Makes one node per catalogue item, named after its type. Kitchen items are also filed in the
// room's kitchen, which must therefore exist already.
void AddItems(Room& room) {
    for (const auto& data : RoomCatalog()) {
        const Placing& placing = *std::ranges::find(Placings, data->itemType, &Placing::type);
        const bool isKitchen = data->room == IdleRoom::RoomType::Kitchen;
        RoomItem& item = room.Self().AddChild(std::string(EnumName(placing.type)), placing.position).Add<RoomItem>();
        item.data = data;
        // The button is a child of the item, so its place is made relative: for Table1, {-31, 12,
        // -42} less {-31, 0, -44} gives {0, 12, 2}.
        item.upgradeButtonPosition = item.Self().AddChild("Button", placing.button - placing.position);
        item.upgradeButtonPrefab = UpgradeButtonPath(placing.type);
        item.showUpgradeAnimation =
            placing.type != WallFloor && placing.type != KitchenWallFloor && placing.type != OutsideFence;
        // Until the kitchen opens, dust sheets stand in for its furniture.
        item.Self().SetActive(!isKitchen || placing.type == KitchenWallFloor);
        if (std::ranges::count(SeatingOrder, placing.type) > 0) AddSeats(item);
        if (isKitchen) room._idleKitchen->_items.push_back(item);
        room.roomItems.push_back(item);
    }
}

Room::Places AddPlaces(Node& root, std::initializer_list<Vec3> points) {
    Room::Places places;
    for (const Vec3 point : points) places.push_back(root.AddChild("EffectPlace", point));
    return places;
}

void AddEffectPlaces(Room& room) {
    Node& root = room.Self();
    // This has to match the name that RegisterRoom gives to BuildUpgradeEffect.
    room.upgradeEffectPrefab = "Room/UpgradeEffect";
    room.UpgradeEffectTransform = AddPlaces(root, {{-30, 22, 58}, {30, 22, 58}, {54, 22, -20}, {0, 0, -20}});
    room.UpgradeKitchenEffectTransform = AddPlaces(root, {{-140, 22, 58}, {-90, 22, 58}, {-115, 0, 10}});
    room._upgradeFenceEffectTransforms =
        AddPlaces(root, {{-75, 0, FenceLine}, {-35, 0, FenceLine}, {35, 0, FenceLine}, {75, 0, FenceLine}});
    room._upgradeOutsideTressEffectTransforms = AddPlaces(root, {{-48, 14, -108}});
    room._upgradeOutsideLampsEffectTransforms = AddPlaces(root, {{-20, 10, FenceLine}, {20, 10, FenceLine}});
}

void AddCamera(Room& room) {
    Node& root = room.Self();
    // Yaw sits on the rig and pitch on the eye below it. Together they give the angles of
    // RoomView, while the rig's own x and z axes stay level with the ground.
    Node& rig = root.AddChild("CameraRig", RoomView.PlaceFor(HallTarget), {0, RoomView.yaw, 0});
    // At a distance of 610 the lens sees from 183 to 1037.
    room.eye = RoomView.AddLens(rig.AddChild("Eye", {}, {RoomView.pitch, 0, 0}));

    IdleCameraSwiper& swiper = root.Add<IdleCameraSwiper>();
    // The swiper and the mover both start switched off, so neither drives the camera until it is
    // enabled.
    swiper.SetEnabled(false);
    swiper.cameraPoints = {room.eye->Self(), root.AddChild("KitchenView", RoomView.PlaceFor(KitchenTarget))};
    RoomCameraMover& mover = root.Add<RoomCameraMover>();
    mover.SetEnabled(false);
    mover.cameraPositionTransform = rig;
    mover.speed = 10.5f;
    // The centre and the corners are places for the camera, not points on the ground. PlaceFor
    // shifts them all by the same offset, so they can be measured against the position of the rig.
    mover.center = root.AddChild("BorderCentre", RoomView.PlaceFor({-40, 0, -35}));
    mover.borderPointsParent = root.AddChild("Border");
    for (const Vec3 corner : {Vec3{-135, 0, 40}, Vec3{40, 0, 30}, Vec3{40, 0, -110}, Vec3{-135, 0, -100}}) {
        mover.borderPointsParent->AddChild("Corner", RoomView.PlaceFor(corner));
    }
}

void AddKitchenLock(Room& room) {
    using namespace Ui;
    KitchenUnlockDisplay& lock = room.Self().AddChild("KitchenLock").Add<KitchenUnlockDisplay>();
    lock._hidePanel = Furnish(lock.Self().AddChild("Covers"), RoomModels::KitchenCovers).Self();
    // The sign hangs on the covers, so it goes when they are hidden. It takes the angles of the
    // view to lie square to the camera.
    Node& sign = WorldBoard(*lock._hidePanel, "Sign", {-116, 36, 0}, {580, 300}, 71).SetLocalEuler(RoomView.Euler());
    lock._infoText = LocalLabel(Panel(sign, At({0, -60}, {580, 150})), Fill({20, 20, 20, 10}), "kitchen_locked", 52);
    Picture(sign, At({0, 70}, 170), "lock");
    lock._eye = RoomView.AddAnchor(lock.Self(), "Eye", KitchenTarget);
    lock.fx = {Effects::Confetti(lock.Self().AddChild("Confetti", {-115, 5, 20}), 45).OnDemand(),
               Effects::StarBurst(lock.Self().AddChild("Stars", {-115, 20, 20}), 45).OnDemand()};
    // AddItems has filled this list by now; if the lock were built before it, no furniture would
    // be recorded as covered.
    for (const Ref<RoomItem>& item : room._idleKitchen->_items) lock.coveredFurniture.push_back(item->Self());
    room._kitchenUnlockDisplay = lock;
}

void AddCooks(Room& room) {
    CookerWays& bar = AddCookerWays(room.Self().AddChild("BarCook"));
    // The bar has a single path, so it keeps a single prefab, the first.
    bar.cookPrefabs.resize(1);
    bar._cookerWays = {{AddGroundPath(bar.Self(), {{-14, 49}, {-8, 55}, {26, 55}, {32, 49}}), true, true}};

    CookerWays& kitchen = AddCookerWays(room.Self().AddChild("KitchenCooks"));
    // Reversed so that the kitchen starts with the prefab that AddCookerWays put last, whereas the
    // bar keeps the first.
    std::ranges::reverse(kitchen.cookPrefabs);
    kitchen._cookerWays = {
        {AddGroundPath(kitchen.Self(), {{-150, 16}, {-146, 28}, {-128, 32}, {-124, 41}}), true, true},
        {AddGroundPath(kitchen.Self(), {{-82, 46}, {-86, 32}, {-102, 27}, {-106, 19}}), false, true}};
    room._idleKitchen->ways = kitchen.Self();
}

void AddWaitingLine(Node& root) {
    auto& line = root.AddChild("WaitingLine").Add<Idle::IdlePersonsQueue>();
    for (const auto& [place, yaw] :
         {std::pair{Vec3{5, 0, -82}, 215.f}, {Vec3{-8, 0, -98}, 150.f}, {Vec3{4, 0, -116}, 205.f}}) {
        line._personsSpawnPositions.push_back(line.Self().AddChild("Place", place, {0, yaw, 0}));
    }
}

void AddSurroundings(Node& root) {
    Node& outside = root.AddChild("Surroundings");
    Furnish(outside.AddChild("Grounds"), RoomModels::Grounds).castShadows = false;
    Furnish(outside.AddChild("Pond", {-122, 0, -80}), RoomModels::KoiPond);
    Scenery::AddHouses(outside, {{-20, 150}, {75, 165}, {-120, 150}, {135, 30}, {170, 150}, {140, -80}});
    Scenery::AddTrees(outside, {{28, 118},
                                {-68, 112},
                                {92, 92},
                                {-158, 105},
                                {-160, -118},
                                {88, -30},
                                {-72, 200},
                                {20, 225},
                                {125, 235},
                                {-150, -262},
                                {-20, -266}});
    Scenery::AddShrubs(outside, {{-80, -42}, {-158, -42}, {76, -120}, {78, -72}, {-112, -126}, {-80, -252}});

    RoomCars& traffic = AddTraffic(root.AddChild("Traffic"));
    // Each lane lies 15 in from its kerb. The near one runs towards -x and the far one towards +x,
    // so the traffic goes both ways.
    const float near = NearKerb - 15, far = FarKerb + 15;
    traffic.paths = {AddGroundPath(traffic.Self(), {{230, near}, {-380, near}}),
                     AddGroundPath(traffic.Self(), {{-380, far}, {230, far}})};
    traffic.minTimeRest = 0.5f;
    traffic.maxTimeRest = 3;
    traffic.followerSpeed = 75;
}

void BuildRoom(Node& root) {
    Room& room = root.Add<Room>();
    // The kitchen comes before AddItems, which files items in it, and AddKitchenLock then reads
    // them back.
    room._idleKitchen = root.Add<Idle::IdleKitchen>();
    AddItems(room);
    AddEffectPlaces(room);
    AddCamera(room);
    AddKitchenLock(room);
    AddCooks(room);
    AddWaitingLine(root);
    AddSurroundings(root);

    room.crystalsTutor = root.Add<CrystalsTutor>();
    // Found by the name that AddItems took from the enum, so this string must change along with
    // the enumerator.
    room.crystalsTutor->upgradedRoomItem = root.Find("OutsideLamp")->Require<RoomItem>();
    room.crystalsTutor->tutorCameraPos = RoomView.AddAnchor(root, "CrystalsEye", GateTarget);
}

void BuildUpgradeEffect(Node& root) {
    Effects::StarBurst(root, 24);
    Effects::DustPuff(root.AddChild("Dust"), 22);
}

}  // namespace

void RegisterRoom() {
    Resources::RegisterTemplate("Room/Restaurant", BuildRoom);
    Resources::RegisterTemplate("Room/UpgradeEffect", BuildUpgradeEffect);
}

// Goes through all the tables on side 1 before side -1, which gives Seat1 to Seat8 in order. Each
// table thus gets one guest before any table gets a second.
std::vector<Idle::SlotModel> RoomSeats() {
    std::vector<Idle::SlotModel> seats;
    for (const int side : {1, -1}) {
        for (const RoomItemType table : SeatingOrder) seats.push_back({SeatName(table, side), "", table});
    }
    return seats;
}
