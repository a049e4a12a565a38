#pragma once

#include "game/toppings/dispensing/Dispenser.h"

/// Lets a tap find a shaker or a jar, with room for a clumsy finger; nothing bumps into it.
void MakePickable(Node& dispenser);
/// It hangs before the camera, where a shadow would fall on nothing that explains it.
void KeepOutOfShadows(Node& dispenser);
/// Has it carry the dish effect of this emotion; `Default` is none.
void GiveEffect(Dispenser& dispenser, EmotionType emotion);
