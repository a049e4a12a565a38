/*
 * Renders a camera's view into a square texture, sized by the play area's width.
 */
#include "game/customers/reactions/Snapshot.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

TexturePtr SquareSnapshot(const Camera& camera) {
    const int side = Screen::PlayArea().width;
    return camera.Snapshot(side, side, Screen::Aspect);
}
