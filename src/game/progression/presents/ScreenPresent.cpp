/*
 * Taken or skipped, a present leaves the chest before the screen sequence moves on.
 */
#include "game/progression/presents/ScreenPresent.h"

#include "game/core/screens/UIScreens.h"
#include "game/progression/presents/Chest.h"

void ScreenPresent::Finish(bool isTaken) {
    Chest::Instance().ExitFromChest(isTaken);
    UIScreens::Instance().NextSquension(TypeScreen::PRESENT_HUD);
}
