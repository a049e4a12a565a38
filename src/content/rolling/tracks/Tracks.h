#pragma once

/// Registers every file of `data/tracks` as the template "Tracks/<name>"; docs/rolling.md describes the files.
void RegisterTracks();
