#pragma once

#include "game/core/SoftLink.h"
#include "game/core/data/KindRegistry.h"
#include "game/core/level/ABVersion.h"

class LevelData;

/// What a phase leaves for those played after it, as flags.
enum class Handover { None = 0, Roll = 1, Dish = 2, NoodleBox = 4, SoupBowl = 8 };

constexpr Handover operator|(Handover a, Handover b) {
    return Handover(int(a) | int(b));
}

/// The descriptor of one mini-game in a level. It lasts for the whole run and is played again and again, so it holds
/// what it creates by `Ref`, and `Clear` must cope with nothing having been created.
class GamePhase : public Object {
public:
    /// Lets level files name this class as a phase's "type". Call it when the feature registers its content.
    template <std::derived_from<GamePhase> Descriptor>
    static void Register() {
        KindRegistry<GamePhase>::Add<Descriptor>();
    }

    /// Starts the mini-game, which calls `GameCycle::ToNextPhase` when it is done.
    virtual void Execute() = 0;
    /// Removes what `Execute` and `Prepare` created.
    virtual void Clear() = 0;
    /// Lays out the phase's part of the kitchen at the grid's current position, and moves that on.
    virtual void Prepare(LevelData* levelData) = 0;
    /// Reads the descriptor's own fields; `version` and `phaseSoft` have been read already.
    virtual void Read(const DataReader& /*data*/) {}
    /// What it leaves for the phases after it.
    virtual Handover Brings() const { return Handover::None; }
    /// What the phases before it must have left, without which it would wait for ever.
    virtual Handover Needs() const { return Handover::None; }

    /// Whether its mask holds the current A/B version.
    bool TakesPart() const;
    /// The name of its class, which is what analytics call it.
    std::string Name() const { return TypeName(typeid(*this)); }

    ABVersion version = ABVersion::All;
    SoftLink phaseSoft;
};

/// Makes the descriptor that the member "type" names, and reads it.
void ReadValue(const DataReader& data, std::unique_ptr<GamePhase>& phase);
