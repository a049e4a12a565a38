#pragma once

#include "engine/ui/Sprite.h"

class WidgetTutorial;

/// The tips that the shaker, sauce and spice mini-games share.
namespace ToppingTips {

WidgetTutorial& Widget();
void ShowSelect();
void ShowMove(SpritePtr picture);
/// Fades out the tip that is showing, if any.
void Stop();

/// False until the player has taken up any shaker or jar for the first time.
bool AreLearnt();
void MarkLearnt();

}  // namespace ToppingTips
