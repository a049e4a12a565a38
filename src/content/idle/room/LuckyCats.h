#pragma once

/// Registers "Awards/<Metal>Cat", the three presents of the room's progress bar.
void RegisterLuckyCats();
