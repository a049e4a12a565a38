#include "game/customers/reactions/Snapshot.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

TexturePtr SquareSnapshot(const Camera& camera) {
    return camera.Snapshot(Screen::Width(), Screen::Width(), camera.Aspect());
}
