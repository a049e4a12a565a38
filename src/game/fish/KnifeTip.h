#pragma once

#include "engine/ui/Sprite.h"

class WidgetTutorial;

/// Shows the tip that tells the player to drag the knife, and answers it for further settings.
WidgetTutorial& ShowKnifeTip(SpritePtr picture);
