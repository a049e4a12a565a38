#pragma once

// All that a file of screens needs. See docs/interface.md.

#include "content/kit/ui/Bars.h"
#include "content/kit/ui/Buttons.h"
#include "content/kit/ui/Labels.h"
#include "content/kit/ui/Layouts.h"
#include "content/kit/ui/Pictures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
