#pragma once

#include "game/core/SoftLink.h"

/// A backdrop: its colours, and the pieces of which its counter is laid.
class EnvironmentData {
public:
    /// Backdrops are resources under this path.
    static constexpr const char* Folder = "Backdrops/";

    /// The template of the next kitchen table.
    Node* GetTable() const { return regularTableSoft.at(indexWall % regularTableSoft.size()).Load(); }
    /// The template of the wall that goes with it; this moves on to the next pair.
    Node* GetWall() { return regualrWallSoft.at(indexWall++ % regualrWallSoft.size()).Load(); }

    Color colorA = Color::Clear;
    Color colorB = Color::Clear;
    SoftLink orderWallSoft;
    SoftLink orderTableSoft;
    std::vector<SoftLink> regularTableSoft;
    std::vector<SoftLink> regualrWallSoft;
    /// Keeps counting across the levels that share this backdrop.
    size_t indexWall = 0;
};
