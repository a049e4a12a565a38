#pragma once

struct Pass;

/// About how far the camera can see before large solids stop it everywhere; infinity when something is left open.
/// It keeps a floor that runs on behind a wall from coarsening the shadows.
float FarthestVisibleDistance(const Pass& pass);
