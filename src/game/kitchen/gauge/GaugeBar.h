#pragma once

class PhaseProgressBar;

/// Creates and shows a phase's quality bar under an interface node. It lies over the gauge, or on its parent when the
/// level has no gauge.
PhaseProgressBar& ShowBarOverGauge(const Prefab<PhaseProgressBar>& prefab, Node& parent);
