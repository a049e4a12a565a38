#pragma once

#include "game/progression/presents/GiftBoxScreen.h"

/// Unwraps a present at the end of an order.
class ScreenPresent : public GiftBoxScreen {
    void OnTaken() override { Finish(true); }
    void OnSkipped() override { Finish(false); }
    void Finish(bool isTaken);
};
