#pragma once

/// Registers "City/Town", its restaurants, and their buildings under "City/Buildings".
void RegisterCity();
