#pragma once

/// Registers every template, reads the items and levels, and registers the scenes "Boot" and "Main". Once for each run.
void RegisterContent();
