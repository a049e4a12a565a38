#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

struct MeshData;

/// A painted triangle surface that models are composed from. It is a value: every operation leaves it as it is and
/// returns the changed copy, so calls chain and one part can be used many times. See docs/modelling.md.
class [[nodiscard]] Shape {
public:
    static constexpr float DefaultGloss = 0.2f;

    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        Color color{1, 1, 1, 1};
        float gloss = DefaultGloss;
        std::array<uint8_t, 4> bones{};
        std::array<float, 4> weights{1, 0, 0, 0};
    };

    struct Triangle {
        std::array<uint32_t, 3> corners;
        /// Which of the renderer's materials draws it.
        int slot = 0;
    };

    /// A region of space as a function that is negative inside it.
    using Region = std::function<float(Vec3)>;

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    // Placing. Angles are in degrees; turning and scaling are about the origin.
    Shape Move(Vec3 offset) const;
    Shape Move(float x, float y, float z) const { return Move({x, y, z}); }
    Shape Turn(Quat rotation) const;
    Shape Turn(float x, float y, float z) const;
    /// Turns the shape so that its +y axis points along `direction`.
    Shape Aim(Vec3 direction) const;
    /// Negative factors mirror.
    Shape Scale(Vec3 factors) const;
    Shape Scale(float x, float y, float z) const { return Scale({x, y, z}); }
    Shape Scale(float factor) const { return Scale({factor, factor, factor}); }
    /// Moves it up or down until its lowest point is at height `y`.
    Shape OnFloor(float y = 0) const;
    /// Centres it on the origin and scales it evenly until its longest side is `size`.
    Shape Fit(float size) const;

    // Combining.
    Shape& operator+=(const Shape& other);
    friend Shape operator+(Shape left, const Shape& right) {
        left += right;
        return left;
    }
    /// The shape and its mirror image in x.
    Shape Mirrored() const;
    /// `count` copies, each `step` from the last, centred on the original.
    Shape Row(int count, Vec3 step) const;
    /// `count` copies turned evenly about the y axis.
    Shape Ring(int count) const;
    /// About `count` copies of `piece` spread evenly over this surface, each with its +y along the normal, a random
    /// spin and a slightly varied size. Gives the copies alone. `where` may refuse a position and normal.
    Shape Scatter(const Shape& piece, int count, int seed = 1, const std::function<bool(Vec3, Vec3)>& where = {}) const;
    /// Lays a shape modelled flat at y = 0 onto the top of `surface`, keeping each vertex's height above it.
    /// Vertices that miss the surface take the height of its nearest vertex.
    Shape Drape(const Shape& surface) const;

    // Deforming. Only vertices move: `Refine` a coarse shape first.
    /// Moves every point through a smooth function; normals follow.
    Shape Warp(const std::function<Vec3(Vec3)>& function) const;
    /// Arches the x axis over a circle of this radius: the ends droop, or rise when the radius is negative.
    Shape Bend(float radius) const;
    /// Scales x and z by `bottom` at the lowest point and by `top` at the highest.
    Shape Taper(float bottom, float top) const;
    /// Twists about the y axis, by this many degrees for each unit of height.
    Shape Twist(float degreesPerUnit) const;
    /// Hand-made unevenness: moves points by up to `amount`, in lumps about `size` across.
    Shape Lumpy(float amount, float size, int seed = 0) const;
    /// Splits triangles until no edge is longer than `longestEdge`.
    Shape Refine(float longestEdge) const;
    /// Cuts across `axis` every `spacing` units: the cheap way to make a long thing bendable.
    Shape Slice(Vec3 axis, float spacing) const;
    /// Thins the shape towards this many triangles, as far as its outline and its colour borders allow.
    Shape Reduce(int triangleCount) const;
    /// Keeps what lies inside the region. The cut is left open.
    Shape Keep(const Region& region) const;
    /// Adds the reverse of every triangle, for leaves, cloth and paper.
    Shape TwoSided() const;
    /// Turns the surface inside out.
    Shape Inverted() const;
    /// Gives each triangle its own flat normal, for gems and ice.
    Shape Faceted() const;

    // Painting. Colours are sRGB.
    Shape Paint(Color color, float gloss = DefaultGloss) const;
    /// Paints each vertex from its position; gloss stays.
    Shape Paint(const std::function<Color(Vec3)>& colorAt) const;
    /// Paints a region with a crisp border, cutting triangles along it. A patch smaller than a triangle is missed.
    /// A negative gloss keeps the present one.
    Shape PaintIn(const Region& region, Color color, float gloss = -1) const;
    /// Crisp bands across `axis`, one every `spacing` units and `width` wide, with one centred `offset` along it.
    Shape Stripes(Vec3 axis, float spacing, float width, Color color, float offset = 0) const;
    /// Fades from the present colour at `from` to `color` at `to`.
    Shape Fade(Vec3 from, Vec3 to, Color color) const;
    /// A soft round patch.
    Shape Blush(Vec3 centre, float radius, Color color) const;
    /// Soft irregular patches about `size` across: toasting, marbling, moss.
    Shape Mottle(Color color, float size, int seed = 0) const;
    Shape Glossy(float gloss) const;
    /// Darkens creases and covered places; call it last, on the whole model. With `onFloor`, the plane under the
    /// lowest point shades it as well.
    Shape Occlude(float strength = 1, bool onFloor = false) const;

    // Texturing.
    /// u = dot(position, uAxis) + offset.x, and the same for v.
    Shape PlanarUv(Vec3 uAxis, Vec3 vAxis, Vec2 offset = {}) const;
    /// Projects along the axis that each vertex faces most; the texture repeats every `tileSize` units.
    /// u follows x on top and in front, and z on the sides.
    Shape BoxUv(float tileSize) const;
    /// Has the renderer's material number `slot` draw it.
    Shape Slot(int slot) const;

    // Skinning.
    /// Binds every vertex wholly to one bone.
    Shape Bone(int bone) const;
    /// Hands vertices over to `bone`: not at all before `from`, wholly after `to`.
    Shape Skin(int bone, Vec3 from, Vec3 to) const;
    /// Hands each vertex over to `bone` by the share, 0 to 1, that the function gives for its position.
    Shape Skin(int bone, const std::function<float(Vec3)>& share) const;

    // Reading.
    Bounds Extent() const;
    int TriangleCount() const { return static_cast<int>(triangles.size()); }
    /// The form that the renderer takes, with one submesh for each slot.
    MeshData ToMeshData() const;

    /// Adds a triangle, wound to face the way its vertices' normals do. One without area is left out.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

private:
    /// Cuts triangles along the border of the region, so that each lies wholly on one side, and tells for each
    /// whether it is inside.
    std::vector<bool> CutAlong(const Region& region);
    /// Cuts triangles by planes at these ascending distances along the axis, and tells for each how many planes lie
    /// before it.
    std::vector<int> CutAcross(Vec3 axis, const std::vector<float>& planes);
    /// The triangles whose flag equals `wanted`, with only the vertices they use.
    Shape Select(const std::vector<bool>& flags, bool wanted) const;
};
