#pragma once

#include "engine/animation/AnimatorGraph.h"

/// The state machines of people, each built once.
namespace Animators {

/// At the counter. Bool "isWalk"; triggers "tired", "taste", "handsUp", one for each mood ("happy", "sad", "spicy",
/// "sick", "dizzy", "dance", "love", "surprised"), and those of `AddReactionStates`.
AnimatorGraphPtr Customer();
/// Walks out with the dish, or without it while the bool "emptyHanded" is set.
AnimatorGraphPtr Leaver();
/// In the restaurant. Bool "isWalk"; trigger "sitDown". The seat is 5 above the figure's feet and the table 11.
AnimatorGraphPtr Diner();
/// Bool "isWalk"; triggers "cook" and "cooked".
AnimatorGraphPtr Cook();

/// The acting of the reactions, timed to their scripts. Each state is entered from anywhere by the trigger of its name.
void AddReactionStates(AnimatorController& controller);

}  // namespace Animators
