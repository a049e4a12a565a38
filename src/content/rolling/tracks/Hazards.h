#pragma once

/// Registers what stands in a track's way, under "Rolling/Props/": "Pins", "Cockroaches", "Saw" and "Gate", and the
/// harmless "Pendulum" and "Warning". Each is centred on its place. None reaches a hovering roll.
void RegisterHazards();
