#pragma once

/// Opens the game's page in the store. While the configuration names no store, it only writes to the log.
void OpenStorePage();
