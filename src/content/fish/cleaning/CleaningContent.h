#pragma once

/// Registers the phase "Fish/CleaningPhase", the fish "Fish/Whole/<kind>" and the model of the mechanic.
void RegisterCleaningContent();
