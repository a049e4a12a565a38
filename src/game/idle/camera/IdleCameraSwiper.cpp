/*
 * Listens to the room's background while enabled and turns swipes into a choice of viewpoint. The
 * choice is just stored in currentPointNumber; the camera is not moved here.
 */
#include "game/idle/camera/IdleCameraSwiper.h"

#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/idle/camera/Drager.h"
#include "game/idle/room/Room.h"
#include "game/idle/room/ScreenRoom.h"

void IdleCameraSwiper::OnEnable() {
    drager = UIScreens::Instance().GetElement<ScreenRoom>()->backgroundButton;
    drager->OnPointerDownEvent.Subscribe(this,
                                         [this](const PointerEvent&) { Self().Require<Room>().CloseAllButtons(); });
    drager->OnBeginDragEvent.Subscribe(this, [this](const PointerEvent&) {
        // Cleared so that a drag that ends without moving does not reuse the last swipe.
        dragVelocity = {};
        Self().Require<Room>().CloseAllButtons();
    });
    drager->OnDragEvent.Subscribe(this, [this](const PointerEvent& event) {
        dragVelocity = event.delta;
        CheckCameraTranslate();
    });
    drager->OnEndDragEvent.Subscribe(this, [this](const PointerEvent&) { CheckCameraTranslate(); });
}

void IdleCameraSwiper::OnDisable() {
    if (drager) drager->Forget(this);
}

void IdleCameraSwiper::CheckCameraTranslate() {
    constexpr float BriskSwipe = 20, Against = -0.7f;
    if (dragVelocity.Length() <= BriskSwipe || cameraPoints.empty()) return;
    const Vec3 swipe = Eye::Instance().Self().TransformDirection({dragVelocity.x, 0, dragVelocity.y}).Normalized();
    const Vec3 here = cameraPoints.at(size_t(currentPointNumber))->Position();
    // The swipe has length 1 but the offset keeps its own, so a point must lie more than 0.7 units
    // back along the swipe. The current point gives 0 and is never chosen.
    const auto found = std::ranges::find_if(
        cameraPoints, [&](const Ref<Node>& point) { return Vec3::Dot(swipe, point->Position() - here) < Against; });
    if (found != cameraPoints.end()) currentPointNumber = int(found - cameraPoints.begin());
}
