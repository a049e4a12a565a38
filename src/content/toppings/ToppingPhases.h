#pragma once

/// The templates of the decorating, sauce and spice phases, and their boxes.
void RegisterToppingPhases();
