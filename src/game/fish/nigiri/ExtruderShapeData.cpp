/*
 * Picks the pieces that make up a rice tube and loads a set of them by its type. A level file
 * gives the type, `ReadValue` turns it into a resource path and loads the set. `MiddleShape` then
 * keeps its place in the set itself, so holders of the same set share one rotation.
 */
#include "game/fish/nigiri/ExtruderShapeData.h"

#include "game/core/data/DataReader.h"

std::string ExtruderShapeData::PathOf(ShapeType type) {
    return fmt::format("Fish/Rice/{}", EnumName(type));
}

const ExtruderShape& ExtruderShapeData::MiddleShape() {
    // `shapes` needs at least three entries, as with two the divisor would be zero. With five, the
    // index runs 1, 2, 3 and then 3 % 3 = 0 brings it back to 1, so the first and last pieces
    // never come up.
    index %= shapes.size() - 2;
    return *shapes[++index];
}

void ReadValue(const DataReader& data, std::shared_ptr<ExtruderShapeData>& shapeData) {
    shapeData = Resources::Load<ExtruderShapeData>(ExtruderShapeData::PathOf(data.As<ExtruderShapeData::ShapeType>()));
    if (!shapeData) data.Fail("there is no such rice");
}
