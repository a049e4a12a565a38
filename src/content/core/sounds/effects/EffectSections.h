#pragma once

class Sounds;

/// Each fills one section of the game's named effects.
namespace EffectSections {

void AddToppings(Sounds& sounds);
void AddKnives(Sounds& sounds);
void AddKitchen(Sounds& sounds);
void AddRolling(Sounds& sounds);
void AddServing(Sounds& sounds);
void AddInterface(Sounds& sounds);
void AddRewards(Sounds& sounds);

}  // namespace EffectSections
