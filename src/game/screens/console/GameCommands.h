#pragma once

/// Adds the commands that belong to no mini-game to the developer console.
void RegisterGameCommands();
