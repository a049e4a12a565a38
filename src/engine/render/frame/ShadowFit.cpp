/*
 * Fits a shadow map to what the camera sees of the receivers. Their boxes are clipped to the view
 * and bounded in light space, and that area gives the texel size. The area is then snapped to the
 * world's grid, which needs the texel size, and only then are casters sought over it, as they must
 * cover its final width and height.
 */
#include "engine/render/frame/ShadowFit.h"

#include <algorithm>

namespace {

/// Texels round the fitted area for the filter and the normal offset to reach into.
constexpr int Border = 6;
// Also keeps the logarithm in ChooseTexelSize finite when the seen area is flat.
constexpr float SmallestTexel = 0.002f;
constexpr float TexelSizesPerDoubling = 6;
// Wider than one rounding step, which is 2^(1/6) or about 1.12, so a size just chosen is not
// dropped at the next small change.
constexpr float TexelSizeSlack = 1.25f;
constexpr float DepthBiasInTexels = 0.6f;
/// Two steps of the 16-bit map.
constexpr float DepthBiasForRounding = 2.f / 65535;

using Polygon = std::vector<Vec3>;

// Positive inside. The planes need not have unit normals, since clipping uses only the sign and
// the ratio of two heights.
float Height(const Vec4& plane, Vec3 point) {
    return Vec4::Dot(plane, {point, 1});
}

// Clips a convex polygon against one plane, edge by edge. An empty polygon stays empty.
void KeepInside(const Vec4& plane, Polygon& polygon, Polygon& scratch) {
    scratch.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float fromHeight = Height(plane, from), toHeight = Height(plane, to);
        if (fromHeight >= 0) scratch.push_back(from);
        // Where an edge crosses the plane, heights of 3 and -1 put the new point 3/4 of the way
        // along. The ends lie on different sides, so the divisor is not zero.
        if ((fromHeight >= 0) != (toHeight >= 0))
            scratch.push_back(Math::Mix(from, to, fromHeight / (fromHeight - toHeight)));
    }
    polygon.swap(scratch);
}

/// The box in light space round the parts of items that lie in a view.
class SeenVolume {
public:
    SeenVolume(const View& view, const Affine& eyeToLight)
        : view(view), frustum(view.Planes()), eyeToLight(eyeToLight) {}

    void Add(const DrawItem& item) {
        const Bounds whole = item.box.Transformed(eyeToLight * item.toEye);
        // An item wholly inside the volume so far cannot enlarge it, which saves the clipping.
        if (box.Contains(whole.min) && box.Contains(whole.max)) return;
        AddFaces(item);
        AddEnclosedViewCorners(item);
    }

    Bounds box;

private:
    void AddFaces(const DrawItem& item) {
        // Indices follow the numbering of CornersOf. Each face goes round its rim, because
        // KeepInside takes neighbours in the list as edges.
        constexpr int Faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                     {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
        const auto corners = CornersOf(item.box, item.toEye);
        for (const auto& face : Faces) {
            polygon = {corners[face[0]], corners[face[1]], corners[face[2]], corners[face[3]]};
            for (const Vec4& plane : frustum) KeepInside(plane, polygon, scratch);
            for (const Vec3& point : polygon) box.Encapsulate(eyeToLight.Point(point));
        }
    }

    // When the view's corners lie inside a box, as with the camera in a large room, the clipped
    // faces alone would miss them.
    void AddEnclosedViewCorners(const DrawItem& item) {
        const Affine toItem = item.toEye.Inverse();
        for (const Vec3& corner : CornersOf({{-1, -1, view.nearClip}, {1, 1, view.farClip}}, {})) {
            const Vec3 point = view.PointAt(corner.XY(), corner.z);
            if (item.box.Contains(toItem.Point(point))) box.Encapsulate(eyeToLight.Point(point));
        }
    }

    View view;
    Frustum frustum;
    Affine eyeToLight;
    Polygon polygon, scratch;
};

Bounds ReceiversInLight(const Pass& pass, const Affine& eyeToLight) {
    View view = pass.view;
    // Receivers past these distances would only waste texels. The last is infinite until
    // CullOccluded has set it.
    view.farClip = std::min({view.farClip, pass.shadowDistance, pass.farthestVisible});
    SeenVolume seen(view, eyeToLight);
    for (const DrawItem& item : pass.items) {
        if (item.visible && item.receivesShadow) seen.Add(item);
    }
    return seen.box;
}

// For an area of 20 by 10 with 480 texels across and a map of 1024, the wish is 14.14 / 480 =
// 0.0295, which rounds up to 2^-5 = 0.03125. A last size from 0.0295 to just under 0.0368 would be
// kept instead.
float ChooseTexelSize(Vec2 area, ShadowDetail detail, float last) {
    // Of the two spare texels, one is for snapping the corner down and one for the map's last
    // texel, which FitShadows leaves unused.
    const float toFit = std::max(area.x, area.y) / static_cast<float>(detail.mapSize - 2 * Border - 2);
    const float wanted = std::max({std::sqrt(area.x * area.y) / detail.texelsAcross, toFit, SmallestTexel});
    if (last >= wanted && last < wanted * TexelSizeSlack) return last;
    return std::exp2(std::ceil(std::log2(wanted) * TexelSizesPerDoubling) / TexelSizesPerDoubling);
}

/// The grid line at or below a light-space coordinate, for a grid through the world's origin.
float SnapDown(float coordinate, DVec3 eye, Vec3 axis, float texelSize) {
    // Summed in doubles, because far from the origin a float could not resolve a texel. With an
    // eye offset of 10.3 and texels of 0.25, 0.5 becomes 10.75 - 10.3 = 0.45.
    const double eyeOffset = eye.x * axis.x + eye.y * axis.y + eye.z * axis.z;
    return static_cast<float>(std::floor((coordinate + eyeOffset) / texelSize) * texelSize - eyeOffset);
}

/// Finds the casters over the volume and stretches it towards the light to hold them.
std::vector<const DrawItem*> GatherCasters(const Pass& pass, const Affine& eyeToLight, Bounds& volume) {
    // Light travels along +z, so the column is open towards the light and ends at the farthest
    // receiver.
    const Bounds column{volume.min.WithZ(-Math::Infinity), volume.max};
    std::vector<const DrawItem*> casters;
    for (const DrawItem& item : pass.items) {
        if (!item.castsShadow || (item.castsOnlyWhenSeen && !item.visible)) continue;
        const Bounds box = item.box.Transformed(eyeToLight * item.toEye);
        if (!column.Intersects(box)) continue;
        // A caster stretches the volume to no more than twice the shadow distance before its far
        // end, so a very tall one does not use up the depth precision.
        volume.min.z = std::min(volume.min.z, std::max(box.min.z, volume.max.z - 2 * pass.shadowDistance));
        // Points into the pass's items, so that list must not change while the fit is in use.
        casters.push_back(&item);
    }
    return casters;
}

}  // namespace

std::optional<ShadowFit> FitShadows(const Pass& pass, ShadowDetail detail, float lastTexelSize) {
    if (pass.shadowDistance <= 0) return std::nullopt;
    const Quat light = Quat::LookRotation(-pass.toLight);
    // Only a rotation: the eye stays at the origin in light space too.
    const Affine eyeToLight = Affine::TRS({}, light.Inverse());
    Bounds volume = ReceiversInLight(pass, eyeToLight);
    if (volume.IsEmpty() || !volume.Size().IsFinite()) return std::nullopt;

    ShadowFit fit;
    const float texel = fit.texelSize = ChooseTexelSize(volume.Size().XY(), detail, lastTexelSize);
    volume = volume.Grown(Border * texel);
    volume.min.x = SnapDown(volume.min.x, pass.view.eye, light * Vec3::Right, texel);
    volume.min.y = SnapDown(volume.min.y, pass.view.eye, light * Vec3::Up, texel);
    fit.width = std::min(detail.mapSize - 1, Math::CeilToInt(volume.Size().x / texel));
    fit.height = std::min(detail.mapSize - 1, Math::CeilToInt(volume.Size().y / texel));
    volume.max = {volume.min.XY() + Vec2(fit.width, fit.height) * texel, volume.max.z};

    fit.casters = GatherCasters(pass, eyeToLight, volume);
    if (fit.casters.empty()) return std::nullopt;

    fit.eyeToClip =
        Mat4::Orthographic(volume.min.x, volume.max.x, volume.min.y, volume.max.y, volume.min.z, volume.max.z) *
        Mat4::From(eyeToLight);
    // Scales clip space to the used corner of the map: with 512 of 1024 texels, -1..1 becomes
    // 0..0.5. Depth becomes 0..1.
    const Vec3 half = Vec3{Vec2(fit.width, fit.height) / static_cast<float>(detail.mapSize), 1} / 2;
    // The first part is a length in the world, so it is divided by the depth range. Moving the
    // lookup this far towards the light keeps surfaces from shading themselves.
    const float bias = DepthBiasInTexels * texel / volume.Size().z + DepthBiasForRounding;
    fit.eyeToMap = Mat4::From(Affine::TRS(half + Vec3::Back * bias, {}, half)) * fit.eyeToClip;
    return fit;
}
