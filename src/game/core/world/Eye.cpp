/*
 * Moves the main camera to the pose and lens of an anchor camera, at once or by tweens, and plays
 * a matching whoosh. Both the main and the snapshot camera are first set to draw to the screen.
 */
#include "game/core/world/Eye.h"

#include "game/core/audio/Sounds.h"

namespace {

constexpr float MediumMoveSeconds = 0.3f;
constexpr float SlowMoveSeconds = 1;

void PlayWhoosh(float duration) {
    // 0.2 seconds plays the fast sound, 0.5 the medium one, and 1 or more the medium and the slow
    // one together.
    Sounds::Play(duration < MediumMoveSeconds ? &Sounds::whooshFast : &Sounds::whooshMedium);
    if (duration >= SlowMoveSeconds) Sounds::Play(&Sounds::whooshSlow);
}

}  // namespace

void Eye::DoCamera(Ref<Camera> camera, float duration, bool immediately) {
    UpdateCamera();
    const Node& anchor = camera->Self();
    if (immediately) {
        Self().SetPrecisePosition(anchor.WorldMatrix().origin).SetRotation(anchor.Rotation());
    } else {
        Tween::Move(this, anchor.Position(), duration);
        Tween::RotateTo(this, anchor.Rotation(), duration);
    }
    // Member pointers let one loop treat the four lens values alike.
    for (float Camera::* lens : {&Camera::fieldOfView, &Camera::nearClip, &Camera::farClip, &Camera::shadowDistance}) {
        if (immediately) {
            MainCamera().*lens = (*camera).*lens;
        } else {
            Tween::Field(mainCamera, MainCamera().*lens, (*camera).*lens, duration);
        }
    }
    PlayWhoosh(duration);
}

void Eye::UpdateCamera() {
    mainCamera->targetTexture = nullptr;
    snapshotCamera->targetTexture = nullptr;
}

TexturePtr Eye::TakeSnapshot(Rect windowRect) {
    snapshotCamera->fieldOfView = mainCamera->fieldOfView;
    // At least one pixel wide, even for an empty rectangle. The rectangle's height is not used:
    // 800 wide at an aspect of 0.5 gives 1600 high.
    const float width = Math::Max(windowRect.Width(), 1);
    return snapshotCamera->Snapshot(int(width), int(width / snapshotCamera->Aspect()));
}
