#pragma once

struct Pass;

/// Finds what the large solids of a pass hide. Large items behind them are dropped or clipped to the part of the screen
/// where they can show, and the pass learns how far the camera really sees.
///
/// With multisampling the software renderer shades hidden fragments too, so a floor under the counter would otherwise
/// cost as much as the counter.
void CullOccluded(Pass& pass);
