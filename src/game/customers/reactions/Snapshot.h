#pragma once

#include "engine/render/Texture.h"

class Camera;

/// What the camera sees of the screen's shape, squeezed into a square texture as wide as the screen.
TexturePtr SquareSnapshot(const Camera& camera);
