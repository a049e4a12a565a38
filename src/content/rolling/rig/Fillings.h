#pragma once

/// Registers "Rolling/Fillings/Salmon", and likewise "Tuna", "Garden" and "Crab".
void RegisterFillings();
