/*
 * Measures generated shapes by volume and painted area and compares them with the formulas of
 * geometry. Both measures add up DoubleArea over the triangles, so missing or wrongly turned faces
 * change the result. Further tests check that skin weights stay normalised through cuts and that
 * equal mesh builders share one mesh.
 */
#include <gtest/gtest.h>

#include "engine/EngineTest.h"
#include "engine/model/Clay.h"
#include "engine/model/Primitives.h"
#include "engine/model/SharedMesh.h"

using namespace Shapes;

namespace {

constexpr Color Red{1, 0, 0};

// The cross product of two edges points along the face's normal, by the order of its corners, and
// is twice as long as the triangle's area.
Vec3 DoubleArea(const Shape& shape, const Shape::Triangle& triangle) {
    const auto at = [&](int corner) { return shape.vertices[triangle.corners[corner]].position; };
    return Vec3::Cross(at(1) - at(0), at(2) - at(0));
}

/// Right only for a closed surface that faces outwards; measured from a far point, so that holes show.
float Volume(const Shape& shape) {
    float volume = 0;
    for (const Shape::Triangle& triangle : shape.triangles) {
        // Adds the signed volume of a tetrahedron from the far point to each triangle. On a closed
        // surface the shift cancels out; a hole leaves a remainder, and faces turned inwards make
        // the sum negative.
        volume +=
            Vec3::Dot(shape.vertices[triangle.corners[0]].position + Vec3{7, 11, 13}, DoubleArea(shape, triangle)) / 6;
    }
    return volume;
}

float AreaPainted(const Shape& shape, Color color) {
    float area = 0;
    for (const Shape::Triangle& triangle : shape.triangles) {
        // Judges a triangle by its first corner alone, so the result is exact only where the
        // paint's edge runs along triangle edges.
        if (shape.vertices[triangle.corners[0]].color == color) area += DoubleArea(shape, triangle).Length() / 2;
    }
    return area;
}

}  // namespace

TEST(ShapeTest, SolidsAreClosedAndFaceOutwards) {
    constexpr float Ball = 4 * Math::Pi / 3;
    const Outline corner = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // Rounded edges and flat facets lose a little volume, which the tolerance of 4% allows for.
    // Mirroring with a scale of -1 must also turn the triangles round, or the volume comes out as
    // -6 balls. The L-shaped outline has area 3, so a depth of 2 gives 6 and a sweep of 3 gives 9.
    // In the clay, the mirror makes two balls and the block carves away their upper halves, which
    // leaves the volume of one.
    const std::tuple<const char*, Shape, float> cases[] = {
        {"box", Box({1, 2, 3}, 0.05f), 6},
        {"mirrored ellipsoid", Ellipsoid({1, 2, 3}, 32).Scale(-1, 1, 1), 6 * Ball},
        {"cylinder", Cylinder(1, 2, 0.05f, 32), Math::Tau},
        {"capsule", Capsule({0, 0, 0}, {0, 2, 0}, 1, 32), Math::Tau + Ball},
        {"torus", Torus(3, 1, 32, 32), 6 * Math::Pi * Math::Pi},
        {"concave extrusion", Extrude(corner, 2, 0.05f), 6},
        {"sweep", Sweep(corner, {{0, 0, 0}, {3, 0, 0}}), 9},
        {"bent bar", Box({6, 1, 1}, 0.02f).Slice(Vec3::Right, 0.2f).Bend(4), 6},
        {"refined and reduced", Sphere(1, 32).Refine(0.1f).Reduce(1500), Ball},
        {"carved clay", Clay().Mirror().Ball({2, 0, 0}, 1).Carve().Block({0, 2, 0}, {9, 4, 9}, 0).Mesh(3000), Ball},
    };
    for (const auto& [name, shape, volume] : cases) {
        EXPECT_NEAR(Volume(shape), volume, volume * 0.04f) << name;
        // Scaling, bending and reducing must leave unit normals behind.
        for (const Shape::Vertex& vertex : shape.vertices) ASSERT_NEAR(vertex.normal.Length(), 1, 0.01f) << name;
    }
}

TEST(ShapeTest, CrispPaintCoversExactlyItsRegion) {
    const Shape sheet = Flat(RoundedRect(4, 2, 0, 0));
    // A quarter of the 4 by 2 sheet is striped, thus 2. The tight tolerance demands cuts along the
    // stripes' borders.
    EXPECT_NEAR(AreaPainted(sheet.Stripes(Vec3::Right, 1, 0.25f, Red, 0.5f), Red), 2, 1e-3f);
    EXPECT_NEAR(AreaPainted(sheet.Refine(0.2f).PaintIn(Within({}, 0.8f), Red), Red), Math::Pi * 0.64f, 0.03f);
    // The two balls mirror each other in x = 0, so each colour must cover about the same area.
    const Shape twoTone = Clay().Ball({-0.5, 0, 0}, 1).Paint(Red).Ball({0.5, 0, 0}, 1).Mesh(800);
    EXPECT_NEAR(AreaPainted(twoTone, Red), AreaPainted(twoTone, Color::White), 0.2f);
}

TEST(ShapeTest, SkinWeightsSumToOneThroughCuts) {
    // The second Skin works on vertices that already carry blended weights, among them those that
    // Slice has just made.
    const Shape limb = Capsule({}, {0, 4, 0}, 1)
                           .Bone(1)
                           .Skin(2, {0, 0, 0}, {0, 4, 0})
                           .Slice(Vec3::Up, 0.5f)
                           .Skin(3, {0, 2, 0}, {0, 4, 0});
    const MeshData data = limb.ToMeshData();
    // One set of weights for each vertex; without this check an empty list would pass the loop
    // below.
    ASSERT_EQ(data.boneWeights.size(), data.positions.size());
    for (const auto& [bones, weights] : data.boneWeights)
        EXPECT_NEAR(weights[0] + weights[1] + weights[2] + weights[3], 1, 1e-4f);
}

using SharedMeshTest = EngineTest;

TEST_F(SharedMeshTest, IsKeyedByTheBuilderAndWhatItCaptures) {
    const auto ball = [](float radius) { return SharedMesh([radius] { return Sphere(radius); }); };
    EXPECT_EQ(ball(1), ball(1));
    EXPECT_NE(ball(1), ball(2));
    // Neither lambda captures anything, so only their types tell them apart.
    EXPECT_NE(SharedMesh([] { return Sphere(1); }), SharedMesh([] { return Sphere(2); }));
    EXPECT_NEAR(ball(2)->LocalBounds().Size().y, 4, 1e-4f);
}
