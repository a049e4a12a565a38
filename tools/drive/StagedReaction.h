#pragma once

#include "drive/Driver.h"
#include "game/customers/EmotionType.h"

/// The dish emotions, from `Spicy` to `Bubbles`.
std::vector<EmotionType> DishEmotions();

/// From the start screen, serves a ready-made dish that calls for the emotion, to the guest whose own it is if there is
/// one. Returns as the meal begins. The level in hand loses its phases for the rest of the run.
void StageReaction(Driver& driver, EmotionType emotion);
