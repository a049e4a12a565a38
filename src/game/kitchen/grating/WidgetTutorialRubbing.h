#pragma once

#include "game/kitchen/hints/GestureHint.h"

/// Shows the strokes up and down the grater.
class WidgetTutorialRubbing : public GestureHint {};
