#pragma once

/// An offset from the bottom edge, moved up when the game shows the kit's banner there.
Vec2 Footer(float x, float y);
