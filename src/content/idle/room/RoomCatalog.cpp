/*
 * Describes the room's items and builds a model for each of their states. The two halves meet
 * through the path that ViewPath makes from type and state: MakeCatalog writes it into the item's
 * states, and RegisterRoomViews registers a builder under it. Both walk the same types and states,
 * so the two must change together.
 */
#include "content/idle/room/RoomCatalog.h"

#include "content/idle/models/Joinery.h"
#include "content/idle/models/RoomModels.h"
#include "content/idle/models/RoomPlan.h"
#include "content/kit/Effects.h"
#include "game/core/data/DataReader.h"
#include "game/core/data/EnumNames.h"
#include "sdk/MoxKit.h"

using enum RoomItemType;
using Joinery::Furnish;
using Joinery::FurnishVariant;

namespace {

// The loops turn each index from 1 to this into a type, so the enum must run without gaps and end
// its items with OutsideFence.
constexpr int ItemCount = int(OutsideFence);
constexpr int Splendid = RoomModels::StateCount - 1;
// Indexed by distance from Table1, so the entries follow the order of the tables in the enum.
constexpr Color TableAccents[] = {Palette::LanternRed, Palette::Quiet, Palette::Wainscot, Palette::Purple};

using Model = Shape (*)(int state);

std::string ViewPath(RoomItemType type, int state) {
    return fmt::format("Room/Items/{}-{}", EnumName(type), state);
}

void Show(Node& node, Model model, int state) {
    FurnishVariant(node, model, state);
}

/// The floor is a mesh of its own, since it casts no shadow.
void ShowShell(Node& root, Model walls, Model floor, int state) {
    Show(root, walls, state);
    FurnishVariant(root.AddChild("Floor"), floor, state).castShadows = false;
}

/// Two of a thing, left and right of the path to the door.
void ShowPair(Node& root, Model model, int state, float side) {
    // The model moves out before it is mirrored, so `side` is the distance of each copy from the
    // middle.
    Furnish(root, [model, state, side] { return model(state).Move(side, 0, 0).Mirrored(); });
}

void BuildView(Node& root, RoomItemType type, int state) {
    using namespace RoomModels;
    switch (type) {
        case WallFloor: return ShowShell(root, HallWalls, HallFloor, state);
        case KitchenWallFloor: return ShowShell(root, KitchenWalls, KitchenFloor, state);
        case Tree: return Show(root, HallTree, state);
        case BarTable: return Show(root, Bar, state);
        case RoomItemType::FishFridge: return Show(root, RoomModels::FishFridge, state);
        case RoomItemType::Stove:
            // The steam follows the model: x is 0 in state 0, -5 in state 1, and 4 less for each
            // state after that.
            Effects::Steam(root.AddChild("Steam", {state == 0 ? 0 : -1 - 4 * float(state), 19, 0}), 3);
            return Show(root, RoomModels::Stove, state);
        case Racktable: return Show(root, Rack, state);
        case RoomItemType::Fridge: return Show(root, RoomModels::Fridge, state);
        case RoomItemType::KitchenTable: return Show(root, RoomModels::KitchenTable, state);
        case OutsideTable: return Show(root, TerraceTable, state);
        case OutsideTree: return Show(root, GardenTree, state);
        case OutsideLamp: return ShowPair(root, StreetLamp, state, RoomPlan::DoorHalfWidth + 6);
        case OutsideFence: return ShowPair(root, Fence, state, RoomPlan::DoorHalfWidth + 1);
        default:
            // The tables end up here. A new type needs a case of its own, or its index would run
            // past TableAccents.
            Furnish(root, [state, accent = TableAccents[int(type) - int(Table1)]] { return Table(state, accent); });
    }
}

IdleRoom::RoomItemList MakeCatalog() {
    IdleRoom::RoomItemList items;
    for (int index = 1; index <= ItemCount; ++index) {
        IdleRoom::RoomItemData& item = *items.emplace_back(std::make_shared<IdleRoom::RoomItemData>());
        item.itemType = RoomItemType(index);
        // These make up the three levels that are not counted as upgrades.
        item.startItemLevel = item.itemType >= Table2 && item.itemType <= Table4 ? 1 : 0;
        // This is a range over the enum, so a type declared between these two becomes a kitchen
        // item.
        if (item.itemType >= FishFridge && item.itemType <= KitchenTable) item.room = IdleRoom::RoomType::Kitchen;
        for (int state = 0; state <= Splendid; ++state) item.states.push_back({{}, ViewPath(item.itemType, state)});
    }
    // The table comes last because it is applied to the finished list.
    IdleRoom::ApplyTable(
        DataReader::Parse(*MoxKit::shippedGameConfig().json_room, "json_room").As<IdleRoom::JSONRoom>(), items);
    return items;
}

}  // namespace

const IdleRoom::RoomItemList& RoomCatalog() {
    static auto& items = RunStatic<IdleRoom::RoomItemList>();
    // An empty list means that nothing is built yet, so the table is parsed on first use and later
    // callers share the same items.
    if (items.empty()) items = MakeCatalog();
    return items;
}

void RegisterRoomViews() {
    for (int index = 1; index <= ItemCount; ++index) {
        for (int state = 0; state <= Splendid; ++state) {
            const auto type = RoomItemType(index);
            Resources::RegisterTemplate(ViewPath(type, state),
                                        [type, state](Node& root) { BuildView(root, type, state); });
        }
    }
}
