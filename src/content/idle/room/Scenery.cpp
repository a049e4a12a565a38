/*
 * Sets houses, trees and shrubs on the ground through one shared loop, to which each public
 * function passes a node name, a model and the number of its kinds.
 */
#include "content/idle/room/Scenery.h"

#include "content/idle/models/Joinery.h"
#include "content/idle/models/Streets.h"

using namespace Joinery;

namespace Scenery {
namespace {

Shape HouseOfKind(int kind) {
    constexpr Color Plasters[] = {Color::Hex(0xFFE3C2), Color::Hex(0xD5ECF7), Color::Hex(0xFFD3D0),
                                  Color::Hex(0xE5F2C8)};
    constexpr Color Roofs[] = {Color::Hex(0x7389C4), Color::Hex(0xE5876B), Color::Hex(0x6FB5B0), Color::Hex(0xA987C4)};
    // The kind indexes both palettes, so it must stay below the 4 that AddHouses passes.
    return Streets::House(Plasters[kind], Roofs[kind], kind == 1 ? 2 : 1);
}

Shape TreeOfKind(int kind) {
    constexpr Color Crowns[] = {Leaves, Blossom, Palette::Avocado};
    return Streets::RoundTree(Crowns[kind]).Scale(1.25f);
}

void AddEach(Node& parent, const char* name, std::initializer_list<Vec2> places, Shape (*model)(int), int kinds) {
    int count = 0;
    for (const Vec2 place : places) {
        // The look depends on the position in the list: with 4 kinds the fifth house repeats the
        // first. A place inserted early changes the looks of those after it.
        FurnishVariant(parent.AddChild(name, {place.x, 0, place.y}), model, count++ % kinds);
    }
}

}  // namespace

void AddHouses(Node& parent, std::initializer_list<Vec2> places) {
    AddEach(parent, "House", places, HouseOfKind, 4);
}

void AddTrees(Node& parent, std::initializer_list<Vec2> places) {
    AddEach(parent, "Tree", places, TreeOfKind, 3);
}

void AddShrubs(Node& parent, std::initializer_list<Vec2> places) {
    AddEach(parent, "Shrub", places, Streets::Shrub, 2);
}

}  // namespace Scenery
