#pragma once

/// Registers the phases "Fish/NigiriPhase" and "Fish/NigiriServingPhase", the courses "Fish/Nigiri/<name>" and the
/// rice.
void RegisterNigiriContent();
