#pragma once

#include "game/progression/presents/GiftBoxScreen.h"

/// Unwraps a league's present, which the player owns already, and goes back to the table.
class LeagueCompletePresent : public GiftBoxScreen {
public:
    static void ReturnToTable();

private:
    void OnTaken() override { ReturnToTable(); }
    void OnSkipped() override;
};
