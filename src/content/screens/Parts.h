#pragma once

#include "engine/scene/AnyNode.h"

class MainScene;
class UiImage;

/// A shade that is still see-through at alpha 1, for a screen that fades its background in fully.
UiImage& FadingShade(AnyNode parent);

// The parts of the screens' content, each in the file of its name.

void AddStartScreen(MainScene& scene);
void AddGameplayDisplays(MainScene& scene);
void AddPauseScreen(MainScene& scene);
void AddFailScreen(MainScene& scene);
void AddWinScreen(MainScene& scene);
void AddResultScreens(MainScene& scene);
void AddRatePopup(MainScene& scene);
void AddBillboards(MainScene& scene);

void RegisterWinScreen();
void RegisterResultParts();
void RegisterStandInAdvert();
void RegisterRewardButton();
void RegisterBillboards();
void RegisterCurtain();
void RegisterFrameCounter();
