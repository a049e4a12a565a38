#pragma once

/// The shakers of the decorating and spice phases, their models for the shop, and their pieces.
void RegisterShakers();
