#pragma once

/// Registers the phase template "Rolling/CutPhase".
void RegisterCutStage();
