#pragma once

/// Turns the pointer into calls of the handlers in `PointerHandlers.h`, whatever the time scale.
namespace EventSystem {

/// How far a press must move to become a drag, in reference pixels.
constexpr float DragThreshold = 10;

/// For the engine's step.
void Step();

}  // namespace EventSystem
