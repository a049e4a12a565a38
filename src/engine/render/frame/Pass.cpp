#include "engine/render/frame/Pass.h"

#include <algorithm>

namespace {

/// Above, front and left of a camera that looks along +z.
constexpr Vec3 DefaultToLight{-0.56, 0.71, -0.43};

/// The default light turns with the camera but does not tilt with it.
Vec3 ToLightFor(Quat cameraRotation) {
    const Vec3 right = (cameraRotation * Vec3::Right).WithY(0);
    return Quat::LookRotation(Vec3::Cross(right, Vec3::Up)) * DefaultToLight.Normalized();
}

}  // namespace

Pass::Pass(const View& view) : view(view), frustum(view.Planes()), toLight(ToLightFor(view.rotation)) {}

bool Pass::HasSolids() const {
    return std::ranges::any_of(items, &DrawItem::IsOpaque);
}
