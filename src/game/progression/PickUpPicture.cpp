/*
 * Animates a picture with fade, scale and rise tweens that are set going together. The rise lasts
 * longest, so its end is what destroys the picture and calls `onGone`.
 */
#include "game/progression/PickUpPicture.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/screens/UIScreens.h"

namespace {

/// In units of the scene.
constexpr float Rise = 2;
constexpr float RiseSeconds = 1.5f;

}  // namespace

void ShowPickUpPicture(const Prefab<>& picturePrefab, Vec3 scenePoint, Action onGone) {
    Node& picture = Instantiate(picturePrefab, UIScreens::Instance().canvas);
    picture.SetPosition(Canvas::Over(scenePoint)).SetLocalScale(0);
    // The wait and the fade end at 1.4 seconds, just before the rise ends at 1.5; a shorter rise
    // would cut the fade off.
    Tween::Fade(picture.Require<CanvasGroup>(), 0, 0.4f).Delay(1);
    Tween::Scale(picture, 1.1f, 0.2f).OnComplete(picture, [&picture] { Tween::Scale(picture, 1, 0.1f); });
    const float top = Canvas::Over(scenePoint + Vec3::Up * Rise).y;
    Tween::MoveY(picture, top, RiseSeconds).OnComplete(picture, [&picture, onGone] {
        Destroy(picture);
        if (onGone) onGone();
    });
}
