/*
 * Keeps a list of the enabled cameras and converts between world, viewport and screen positions.
 * The conversions rest on `ViewFor`, which describes what the camera sees at a given aspect.
 * Viewport positions run from 0 to 1 across the view, and screen positions are those multiplied by
 * the screen's size.
 */
#include "engine/render/Camera.h"

#include "engine/base/RunStatic.h"
#include "engine/render/Screen.h"
#include "engine/render/frame/CameraPass.h"
#include "engine/render/gl/Painter.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace {

constexpr Vec3 ScreenScale{Screen::Width, Screen::Height, 1};

auto& activeCameras = RunStatic<std::vector<Camera*>>();

}  // namespace

Ref<Camera> Camera::Main() {
    const auto found = std::ranges::find(activeCameras, Role::Main, &Camera::role);
    return found == activeCameras.end() ? nullptr : *found;
}

std::vector<Camera*> Camera::Drawing() {
    std::vector<Camera*> cameras = activeCameras;
    std::erase_if(cameras, [](const Camera* camera) { return camera->role == Role::Anchor; });
    // Cameras of equal depth keep the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

float Camera::Aspect() const {
    return targetTexture ? targetTexture->Size().x / targetTexture->Size().y : Screen::Aspect;
}

View Camera::ViewFor(float aspect) const {
    // In perspective this is half the view's height at distance 1: 60 degrees give tan(30) =
    // 0.577. The clamp keeps the tangent finite and above zero.
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(Math::Clamp(fieldOfView, 1, 179) * Math::DegToRad / 2);
    return {Self().WorldMatrix().origin,       Self().Rotation(), orthographic,
            {halfHeight * aspect, halfHeight}, nearClip,          farClip};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const View view = ViewFor(Aspect());
    // The eye is subtracted in double precision; narrowing to float first would cost accuracy far
    // from the origin.
    const Vec3 projected = view.Project((DVec3::From(world) - view.eye).ToVec3());
    // From -1..1 to 0..1: the centre, 0, becomes 0.5.
    return {(projected.XY() + Vec2::One) / 2, projected.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const View view = ViewFor(Aspect());
    return (view.eye + DVec3::From(view.PointAt(viewport.XY() * 2 - Vec2::One, viewport.z))).ToVec3();
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return WorldToViewportPoint(world) * ScreenScale;
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    return ViewportToWorldPoint(screen / ScreenScale);
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    const View view = ViewFor(Aspect());
    const Vec2 clip = screen / ScreenScale.XY() * 2 - Vec2::One;
    // Orthographic rays are parallel. In perspective, `PointAt` is relative to the eye, so the
    // point itself gives the direction.
    const Vec3 direction = orthographic ? Self().Forward() : view.PointAt(clip, 1).Normalized();
    return {ScreenToWorldPoint({screen, nearClip}), direction};
}

TexturePtr Camera::Snapshot(int width, int height, std::optional<float> aspect) const {
    TexturePtr texture = Texture::RenderTarget(width, height);
    // Without a painter the texture is returned undrawn.
    if (Painter* painter = Painter::Current()) {
        const auto pass = CameraPass(*this, aspect.value_or(texture->Size().x / texture->Size().y), Unready::Wait);
        texture->SetImage(painter->DrawImage(pass, backgroundColor, texture->Width(), texture->Height()));
    }
    return texture;
}

void Camera::OnEnable() {
    activeCameras.push_back(this);
}

void Camera::OnDisable() {
    // The list holds bare pointers, so a disabled camera must leave it.
    std::erase(activeCameras, this);
}
