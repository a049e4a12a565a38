#pragma once

/// The plates, their models for the shop, and the phase in which one is chosen.
void RegisterPlates();
