#pragma once

/// The things in the idle restaurant that can be upgraded. Saved by number.
enum class RoomItemType {
    None,
    WallFloor,
    Table1,
    Table2,
    Table3,
    Table4,
    Tree,
    BarTable,
    FishFridge,
    KitchenWallFloor,
    Stove,
    Racktable,
    Fridge,
    KitchenTable,
    OutsideTable,
    OutsideTree,
    OutsideLamp,
    OutsideFence,
};
