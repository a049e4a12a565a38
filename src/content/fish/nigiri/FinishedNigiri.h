#pragma once

#include "game/fish/nigiri/NigiriSurvingPhase.h"

/// How much rice there is under the fish.
enum class Helping { Empty, Smallest, Small, Medium, Big, Biggest };

/// The sets of one helping, for each type of rice.
NigiriSurvingPhase::Band FinishedNigiriBand(Helping helping);

/// Registers every set, as "Fish/Served/<rice>/<helping>".
void RegisterFinishedNigiri();
