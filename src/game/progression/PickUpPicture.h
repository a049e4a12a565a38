#pragma once

#include "engine/Core.h"

/// Pops a picture up on the canvas over a point of the scene, lets it rise and fade, and destroys it.
/// The template needs a canvas group. `onGone` is called at the end, if given.
void ShowPickUpPicture(const Prefab<>& picturePrefab, Vec3 scenePoint, Action onGone = {});
