#pragma once

#include "engine/render/Image.h"
#include "engine/render/Screen.h"

#include <vector>

/// What a window that is not 9:16 shows beside the play area: the cloth of `data/margin.svg`, and a wooden rail along
/// the play area's edges.
namespace Margins {

/// The two parts of the window that the play area leaves free, or fewer when they are empty.
std::vector<Screen::Viewport> Areas();
/// A picture of the whole window with those parts painted.
Image Paint();

}  // namespace Margins
