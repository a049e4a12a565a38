/*
 * Moves the camera in stages: a drag sets dragVelocity, which shifts movingPoint, which is held
 * inside the border. The rig then eases towards that point, and the eye is put where the rig is.
 * Events just record the drag, and the movement happens in OnUpdate.
 */
#include "game/idle/camera/RoomCameraMover.h"

#include "game/core/screens/UIScreens.h"
#include "game/core/world/Eye.h"
#include "game/idle/camera/Drager.h"
#include "game/idle/room/Room.h"
#include "game/idle/room/ScreenRoom.h"

namespace {

constexpr float Friction = 5, FollowRate = 25, LongestStep = 20, RayLength = 10000;

/// Positive on one side of the line through `start` and `end`, negative on the other.
float Side(Vec3 start, Vec3 end, Vec3 point) {
    return Vec3::Cross(end - start, point - start).y;
}

}  // namespace

void RoomCameraMover::OnEnable() {
    drager = UIScreens::Instance().GetElement<ScreenRoom>()->backgroundButton;
    drager->OnPointerDownEvent.Subscribe(this,
                                         [this](const PointerEvent&) { Self().Require<Room>().CloseAllButtons(); });
    drager->OnBeginDragEvent.Subscribe(this, [this](const PointerEvent&) {
        isDrag = true;
        Self().Require<Room>().CloseAllButtons();
    });
    drager->OnDragEvent.Subscribe(this, [this](const PointerEvent& event) {
        dragVelocity = cameraPositionTransform->TransformDirection({event.delta.x, 0, event.delta.y});
    });
    drager->OnEndDragEvent.Subscribe(this, [this](const PointerEvent&) { isDrag = false; });
}

void RoomCameraMover::OnDisable() {
    if (drager) drager->Forget(this);
}

void RoomCameraMover::RestAt(Vec3 position) {
    // Both are set, or the rig would glide back to the old point.
    movingPoint = position;
    cameraPositionTransform->SetPosition(position);
}

void RoomCameraMover::OnUpdate() {
    if (!IsEnabled) return;
    const float delta = Time::Delta();
    if (!isDrag) dragVelocity = Vec3::Lerp(dragVelocity, {}, Friction * delta);
    // The result is this frame's step and also what the next frame starts from. With speed 10 at
    // 60 frames a second, a drag of 60 becomes a step of 10.
    dragVelocity = (dragVelocity * (speed * delta)).ClampedLength(LongestStep);
    // Subtracted, so that the floor goes along with the finger.
    movingPoint -= dragVelocity;
    KeepInsideBorder();
    Node& rig = *cameraPositionTransform;
    rig.SetPosition(Vec3::Lerp(rig.Position(), movingPoint, FollowRate * delta));
    Eye::Instance().Self().SetPosition(rig.Position());
}

void RoomCameraMover::KeepInsideBorder() {
    const std::vector<Node*>& corners = borderPointsParent->Children();
    // Runs through the centre and far out beyond the border. From inside it crosses the border an
    // odd number of times, from outside an even number.
    const Vec3 rayEnd = movingPoint + (center->Position() - movingPoint).Normalized() * RayLength;
    std::vector<Vec3> crossings;
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto crossing =
            IsIntersected(corners[i]->Position(), corners[(i + 1) % corners.size()]->Position(), movingPoint, rayEnd);
        // Taking over the height keeps the camera level and makes the distances below purely
        // horizontal.
        if (crossing) crossings.push_back(crossing->WithY(movingPoint.y));
    }
    if (crossings.empty() || crossings.size() % 2 != 0) return;
    // From outside, the nearest crossing is where the ray first meets the border.
    movingPoint =
        std::ranges::min(crossings, {}, [this](Vec3 crossing) { return Vec3::Distance(crossing, movingPoint); });
}

std::optional<Vec3> RoomCameraMover::IsIntersected(Vec3 start1, Vec3 end1, Vec3 start2, Vec3 end2) {
    const float startSide = Side(start2, end2, start1), endSide = Side(start2, end2, end1);
    // Each segment's ends must lie strictly on opposite sides of the other. A product of zero
    // means touching or parallel lines, so the division below never has a zero divisor.
    if (Side(start1, end1, start2) * Side(start1, end1, end2) >= 0 || startSide * endSide >= 0) return std::nullopt;
    // The sides are proportional to the distances from the line: 3 and -1 put the crossing at 3 /
    // 4 of the way.
    return Math::Mix(start1, end1, startSide / (startSide - endSide));
}
