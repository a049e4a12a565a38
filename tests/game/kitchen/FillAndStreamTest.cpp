/*
 * Checks the kitchen's fills, falling stream and noodle curve on their own, without playing a
 * level. A prefab is placed in a freshly started game, driven through its own methods, and judged
 * by its mesh, its children or its particles.
 */
#include "KitchenTest.h"
#include "engine/render/MeshRenderer.h"
#include "game/kitchen/fill/LiquidBox.h"
#include "game/kitchen/fill/SolidBox.h"
#include "game/kitchen/noodles/chain/NoodleRender.h"
#include "game/kitchen/waterfall/Waterfall.h"

namespace {

class FillAndStreamTest : public KitchenTest {
protected:
    // The prefab is put 40 units up, and one step is run before it is handed over, so that its
    // components have had a frame.
    template <class T>
    T& Place(const char* path) {
        Start();
        T& placed = Instantiate(Prefab<T>(path), Vec3::Up * 40);
        driver->Step();
        return placed;
    }
};

TEST_F(FillAndStreamTest, ALiquidBoxIsAsHighAsItIsFullAndFacesOutwards) {
    auto& box = Place<LiquidBox>("Kitchen/Fills/LiquidBox");
    box.SetFillAmount(0.5f);
    const MeshData& mesh = box.Self().Require<MeshRenderer>().mesh->Data();
    const Bounds bounds = mesh.CalculateBounds();
    EXPECT_FLOAT_EQ(bounds.max.y, box.totalheight / 2);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        EXPECT_GT(Vec3::Dot(mesh.normals[i], mesh.positions[i] - bounds.Center()), 0);
    }
}

TEST_F(FillAndStreamTest, AnEmptiedSolidBoxLosesItsOwnCoinsOnly) {
    auto& box = Place<SolidBox>("Kitchen/Fills/SolidBox");
    box.GenerateCoins();
    driver->Wait(0.5);
    box.StopGenerate();
    EXPECT_FALSE(box.coins.empty());
    box.amount = 0;
    driver->Wait(1);
    EXPECT_TRUE(box.coins.empty());
    // Two children are not coins and have to survive the emptying.
    EXPECT_EQ(box.parent->ChildCount(), 2);
}

TEST_F(FillAndStreamTest, AWaterfallKeepsFiftyDropsAndItsOldOnesFallFreely) {
    auto& stream = Place<Waterfall>("Kitchen/Fills/Waterfall");
    driver->Wait(3);
    ASSERT_EQ(stream.Particles().size(), Waterfall::MostParticles);
    stream.Self().Translate(Vec3::Right * 5);
    driver->Step();
    // Positions are local to the stream. After it moves 5 to the right the newest drop starts at
    // its origin, while an old one stays where it was in the world and so reads about -5.
    EXPECT_EQ(stream.Particles().front().localPosition, Vec3::Zero);
    EXPECT_NEAR(stream.Particles().back().localPosition.x, -5, 0.3f);
    EXPECT_LT(stream.Self().Require<MeshRenderer>().LocalBounds().min.y, -10);
}

TEST(SoftCurveTest, HasAFrameEvenWhereTheNoodleRunsAlongTheReferenceAxis) {
    // A frame made by crossing the direction with a parallel axis would collapse to zero-length
    // normals.
    const NoodleRender::SoftCurve curve({Vec3::Zero, Vec3::Left}, 2);
    ASSERT_EQ(curve.localPoints.size(), 5);
    EXPECT_FLOAT_EQ(curve.length, 1);
    for (const Vec3 normal : curve.localNormals) EXPECT_NEAR(normal.Length(), 1, 1e-4f);
}

}  // namespace
