#pragma once

/// Registers the phases "Fish/SlicePhase" and "Fish/SliceServingPhase", and the courses "Fish/Sashimi/<name>".
void RegisterSashimiContent();
