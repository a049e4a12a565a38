#pragma once

/// Registers the backdrops "Teahouse", "Blossom", "Harbour" and "Festival", and the pieces they are laid of.
void RegisterBackdrops();
