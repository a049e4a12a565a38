/*
 * Makes pictures of node trees. Render collects points of the tree, Framing fits a perspective
 * view round them, and the painter draws the tree through it, with Silhouette recolouring the
 * result if the style asks for that. Survey gathers a tree without drawing it, both to find those
 * points and to learn whether anything is still being built. Icon::Of puts the work off until the
 * texture is first drawn, and TemplatePainting gives no image until its templates are ready.
 */
#include "engine/render/Icon.h"

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/Painter.h"
#include "engine/scene/Node.h"
#include "engine/scene/Resources.h"

namespace {

/// The tangent of half the field of view: a long lens, with just enough perspective to look solid.
constexpr float HalfHeight = 0.18f;

void Gather(const Node& root, Pass& pass) {
    DrawList list(pass);
    for (Renderer* renderer : root.GetAllInChildren<Renderer>()) {
        if (renderer->Enabled()) list.AddRenderer(*renderer);
    }
}

/// All of the tree, relative to the root and along the world's axes.
Pass Survey(const Node& root, Quat rotation, Unready unready) {
    // A view this large, centred on the root, keeps culling from dropping parts of the tree.
    constexpr float Everything = 1e6f;
    Pass pass(View{root.WorldMatrix().origin, rotation, true, {Everything, Everything}, -Everything, Everything});
    pass.unready = unready;
    Gather(root, pass);
    return pass;
}

/// Every drawn vertex.
std::vector<Vec3> PointsOf(const Node& root, Quat rotation) {
    const Pass pass = Survey(root, rotation, Unready::Wait);
    std::vector<Vec3> points;
    for (const DrawItem& item : pass.items) {
        const MeshData* mesh = item.mesh ? &item.mesh->Data() : nullptr;
        for (std::uint32_t i = item.range.firstIndex; i < item.range.firstIndex + item.range.indexCount; ++i) {
            points.push_back(item.toEye.Point(mesh ? mesh->positions.at(mesh->indices[i])
                                                   : pass.vertices.at(pass.indices[i]).position));
        }
    }
    return points;
}

std::vector<Vec3> PointsOf(const Node& root, const Bounds& frame) {
    Affine turnAndScale = root.WorldMatrix();
    // Leaves the corners relative to the root, like the points of a survey; Framing adds the
    // root's position back.
    turnAndScale.origin = {};
    const auto corners = CornersOf(frame, turnAndScale);
    return {corners.begin(), corners.end()};
}

/// The nearest view that holds all the points, centred.
View Framing(const Node& root, std::span<const Vec3> points, Quat rotation, const IconStyle& style) {
    // The size at distance 1. A picture of 200 by 100 gets (0.36, 0.18), and a margin of 0.1
    // leaves (0.288, 0.144) of it usable.
    const Vec2 halfSize = Vec2(style.width, style.height) * (HalfHeight / static_cast<float>(style.height));
    const Vec2 usable = halfSize * (1 - 2 * style.margin);
    // Each point, slid along the sides of the view to the depth 0; the eye is where the outermost sides meet.
    Bounds slid, depths;
    for (const Vec3& point : points) {
        const Vec3 local = rotation.Inverse() * point;
        // A nearer point needs more room. With a usable half width of 0.2, points at x = -1 and 1
        // slide to -1 and 1 at depth 0, which puts the eye 5 away; at depth -1 they slide to -1.2
        // and 1.2, which puts it 6 away.
        slid.min = Vec3::Min(slid.min, {local.XY() + usable * local.z, 0});
        slid.max = Vec3::Max(slid.max, {local.XY() - usable * local.z, 0});
        depths.Encapsulate(local);
    }
    const Vec2 distances = (slid.max - slid.min).XY() / 2 / usable;
    const float size = depths.Size().MaxComponent();
    // The third value keeps the nearest point at least `size` in front of the eye, well beyond the
    // near plane at a tenth of that.
    const float distance = std::max({distances.x, distances.y, size - depths.min.z});
    const Vec3 eye{(slid.min + slid.max).XY() / 2, -distance};
    return {root.WorldMatrix().origin + DVec3::From(rotation * eye),
            rotation,
            false,
            halfSize,
            size / 10,
            distance + depths.max.z + size};
}

/// The silhouette's colour where the picture has this premultiplied colour: lighter where it is light, darker where
/// it is dark, by up to `relief`.
Color Embossed(const IconStyle& style, const Color& seen) {
    const Color& fill = *style.silhouette;
    // Dividing by alpha undoes the premultiplying. An empty pixel counts as 0.5, which gives no
    // shade. A lightness of 0.75 with a relief of 0.4 gives 2 * 0.75 - 1 = 0.5, so 0.2 lighter.
    const float light = seen.a > 0 ? (0.3f * seen.r + 0.59f * seen.g + 0.11f * seen.b) / seen.a : 0.5f;
    const float shade = Math::Clamp(2 * light - 1, -1.f, 1.f) * style.relief;
    const Color tone = shade > 0 ? fill.Lighter(shade) : fill.Darker(-shade);
    return tone.WithAlpha(fill.a * seen.a);
}

// Expects a picture drawn over a clear background, so that its alpha is the shape; the style's
// background only goes in underneath afterwards.
Image Silhouette(Image image, const IconStyle& style) {
    for (Pixel& pixel : image.pixels) pixel = Pixel::From(Embossed(style, pixel.ToColor()));
    Image result(style.width, style.height, style.background);
    result.Draw(image, 0, 0);
    return result;
}

IconStyle InWindowPixels(IconStyle style) {
    constexpr float LeastScale = 0.5f;
    // A smaller scale counts as 0.5, and sizes round up: 101 pixels at a scale of 0.25 become 51.
    const float scale = Math::Max(Screen::PixelScale(), LeastScale);
    style.width = Math::CeilToInt(static_cast<float>(style.width) * scale);
    style.height = Math::CeilToInt(static_cast<float>(style.height) * scale);
    return style;
}

/// Borrows a template, and draws it once the workers have built its meshes.
struct TemplatePainting {
    std::string path;
    IconStyle style;
    std::string measured;
    std::shared_ptr<const Node> borrowed;

    // An empty result means not yet, and the call can be repeated. `measured` is cleared once it
    // is built, so later calls only check `path`.
    std::optional<Image> operator()(bool mayWait) {
        if (!measured.empty() && !IsBuilt(measured, mayWait)) return {};
        measured.clear();
        if (!IsBuilt(path, mayWait)) return {};
        Image image = Icon::Render(*borrowed, InWindowPixels(style));
        // Let go before ReleaseBorrowed, so that this painting no longer holds the template when
        // it runs.
        borrowed.reset();
        Resources::ReleaseBorrowed();
        return image;
    }

    bool IsBuilt(const std::string& wanted, bool mayWait) {
        borrowed = Resources::Borrow(wanted);
        // A survey that skips what is unready marks itself incomplete if it met any; when waiting
        // is allowed there is no need to look.
        return mayWait || !Survey(*borrowed, {}, Unready::Skip).isIncomplete;
    }
};

}  // namespace

// The box is relative to the root and lies along the axes of `rotation`, not the world's.
Bounds Icon::SeenBounds(const Node& root, Quat rotation) {
    Bounds seen;
    for (const Vec3& point : PointsOf(root, rotation)) seen.Encapsulate(rotation.Inverse() * point);
    return seen;
}

Image Icon::Render(const Node& root, const IconStyle& style) {
    Painter* painter = Painter::Current();
    if (!painter) return {style.width, style.height, style.background};
    const Quat rotation = Quat::Euler(style.pitch, style.yaw, 0);
    // A given frame replaces the survey, so the view then stays the same whatever the tree
    // contains.
    const std::vector<Vec3> points = style.frame ? PointsOf(root, *style.frame) : PointsOf(root, rotation);
    if (points.empty()) return {style.width, style.height, style.background};

    Pass pass(Framing(root, points, rotation, style));
    // A silhouette needs no shadows; otherwise they reach as far as the view does.
    pass.shadowDistance = style.silhouette ? 0 : pass.view.farClip;
    Gather(root, pass);
    Image image =
        painter->DrawImage(pass, style.silhouette ? Color::Clear : style.background, style.width, style.height);
    return style.silhouette ? Silhouette(std::move(image), style) : image;
}

TexturePtr Icon::Of(std::string path, const IconStyle& style, std::string measured) {
    return Texture::OnFirstDraw(style.width, style.height,
                                TemplatePainting{std::move(path), style, std::move(measured), nullptr});
}
