/*
 * Sets up a game whose only level is the one a test names, and offers short questions about items,
 * phases and nodes.
 */
#pragma once

#include "game/core/CoreTest.h"
#include "game/core/controls/CustomButton.h"

/// The real game on one level, for a player who has learnt every topping technique.
class ToppingsTest : public CoreTest {
protected:
    // The level goes into the configuration before the start, while the mechanics are granted
    // afterwards, to the running game.
    void StartOn(const std::string& level) {
        ConfigureGame(R"("json_levels":{"days":[{"levels":[{"path":")" + level + R"("}]}]})");
        Start();
        for (const char* mechanic : {"M_2Decorating", "M_Sauce", "M_Spice"}) Database::Instance().Grant(Item(mechanic));
    }

    static Inventory::Item* Item(std::string_view name) { return Database::Instance().GetItemByName(name); }
    static bool Owns(std::string_view name) { return Database::Instance().IsOwned(Item(name)); }
    // Empty when no phase is running, so it can be compared at any moment.
    static std::string RunningPhase() {
        const GamePhase* phase = GameCycle::Instance().RunningPhase();
        return phase ? phase->Name() : "";
    }
    // Counts the root itself too, if its name fits.
    static int CountNamed(const Node& root, std::string_view prefix) {
        int count = root.name.starts_with(prefix);
        for (const Node* child : root.Children()) count += CountNamed(*child, prefix);
        return count;
    }
};
