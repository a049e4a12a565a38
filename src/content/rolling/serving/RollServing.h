#pragma once

/// Registers the phase template "Rolling/ServingPhase", with its dish.
void RegisterRollServing();
