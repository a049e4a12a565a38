#pragma once

#include "game/screens/hud/PhaseProgressBar.h"

namespace Ui {

/// Makes the root of a template a phase's quality bar, 560x100. The template "Screens/QualityBar" is just this.
PhaseProgressBar& QualityBar(Node& root);

}  // namespace Ui

void RegisterQualityBar();
