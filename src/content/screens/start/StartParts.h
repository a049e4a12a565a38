#pragma once

#include "content/kit/ui/Place.h"

class ScreenStartGame;

/// The restaurant's button in the bottom left corner, at which the tutorials point.
Ui::Place RoomButtonPlace();

void AddStartButtons(ScreenStartGame& screen);
/// The shades, and above them the focus layer with the texts and the finger.
void AddStartTutorials(ScreenStartGame& screen);
