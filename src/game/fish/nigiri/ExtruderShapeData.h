#pragma once

#include "engine/Core.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/render/Material.h"
#include "game/fish/nigiri/ExtruderShape.h"

class DataReader;

/// One look of the rice that the extruder presses out.
class ExtruderShapeData {
public:
    enum class ShapeType { LightRice, DarkRice, Rainbow, Colgate, Hay, Poop };
    static constexpr int ShapeTypeCount = 6;

    /// The resource path of a type's set.
    static std::string PathOf(ShapeType type);

    const ExtruderShape& FirstShape() const { return *shapes.front(); }
    const ExtruderShape& LastShape() const { return *shapes.back(); }
    /// Each call gives the next of the middle pieces, round and round.
    const ExtruderShape& MiddleShape();

    ShapeType shapeType = ShapeType::Colgate;
    /// The first piece, one or more middle ones, and the last.
    std::vector<Prefab<ExtruderShape>> shapes;
    /// A profile along the tube, which no piece uses at present.
    Curve lenghtShape{{0, 0.2}, {0.5, 1}, {1, 0.2}};
    PhysicsMaterial physicMaterial;
    /// What fills the hopper, and what flies from the nozzle.
    Prefab<> _spawnEffect, _createShapeEffect;
    MaterialPtr _hotPlateMaterial;

private:
    size_t index = 0;
};

/// Level files name a set by its type, such as "LightRice".
void ReadValue(const DataReader& data, std::shared_ptr<ExtruderShapeData>& shapeData);
