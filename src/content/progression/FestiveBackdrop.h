#pragma once

#include "content/kit/ui/Ui.h"

/// The backdrop of the reward screens: a gradient with clouds above and waves below, which fade when it does.
UiImage& FestiveBackdrop(AnyNode parent, Color top, Color bottom);
/// The group that holds its clouds and waves, for more props that fade with it.
Node& FestiveDressing(UiImage& backdrop);
