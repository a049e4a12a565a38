/*
 * Holds what a level file says about the pressing, and the phase made from it. The phase exists
 * from `Prepare` to `Clear`; outside that span `NigiriPhase()` is null.
 */
#pragma once

#include "game/core/level/GamePhase.h"

class ExtruderShapeData;
class NigiriPhase;

/// Pressing nigiri rice. It lays the counter towards +z.
class NigiriPhaseData : public GamePhase {
public:
    void Read(const DataReader& data) override;
    void Prepare(LevelData* levelData) override;
    void Execute() override;
    void Clear() override;

    // Valid only after `Read` has filled `_shapeData`.
    const ExtruderShapeData& ShapeData() const { return *_shapeData; }
    Ref<::NigiriPhase> NigiriPhase() const { return nigiriPhase; }

    /// The course.
    SoftLink levelSoft;
    std::shared_ptr<ExtruderShapeData> _shapeData;

private:
    Ref<::NigiriPhase> nigiriPhase;
};
