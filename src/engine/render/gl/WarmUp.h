#pragma once

class Painter;

/// Draws a speck with each common shader and state, because drivers compile at the first draw and not when linking.
/// After the first launch the driver's disk cache makes this quick.
void WarmUp(Painter& painter);
