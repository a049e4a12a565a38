/*
 * Checks what the renderer works out, with no picture compared: a test puts a few meshes before
 * the camera and reads the numbers that follow. Some tests stop at the camera's conversions or at
 * a mesh; the others build a CameraPass, the list of items with their visibility, and may pass it
 * on to VisibleBatches or FitShadows. A pass is built from the scene as it stands, so a test that
 * moves or adds something builds a new one.
 */
#include "engine/model/Primitives.h"
#include "engine/model/Shape.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTest.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/frame/Batches.h"
#include "engine/render/frame/CameraPass.h"
#include "engine/render/frame/Quality.h"

#include <atomic>

using RendererTest = RenderTest;

// The origin lies 10 units ahead of the camera, so it lands in the middle of the 1080 by 1920
// screen with its depth, 10, as z.
TEST_F(RendererTest, ScreenPointsAndRaysAgree) {
    EXPECT_TRUE(IsNear(camera.WorldToScreenPoint({}), {540, 960, 10}));
    EXPECT_GT(camera.WorldToScreenPoint({1, 1, 0}).XY().x, 540);
    EXPECT_GT(camera.WorldToScreenPoint({1, 1, 0}).XY().y, 960);

    camera.Self().SetEuler({20, -15, 5});
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vec3 point{-2, -1, 4};
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_TRUE(IsNear(camera.ScreenToWorldPoint(onScreen), point));
        const Ray ray = camera.ScreenPointToRay(onScreen.XY());
        // Measuring from ray.origin instead of the camera lets one check serve both projections.
        // It needs a direction of unit length.
        EXPECT_TRUE(IsNear(ray.At(Vec3::Distance(ray.origin, point)), point));
    }
}

TEST_F(RendererTest, AWideWindowShowsTheWholePlayArea) {
    // At 960 high the play area is 540 wide and centred, so it runs from (2000 - 540) / 2 = 730 to
    // 1270. Window y counts down from the top, screen y up from the bottom.
    Screen::SetWindowSize(2000, 960);
    EXPECT_EQ(Screen::FromWindow({730, 960}), Vec2(0, 0));
    EXPECT_EQ(Screen::FromWindow({1270, 0}), Vec2(1080, 1920));
    Screen::SetWindowSize(540, 960);
}

TEST_F(RendererTest, ACopyChangesOnlyItsOwnMaterialAndMesh) {
    MeshRenderer& original = AddSquare({}, Material::Lit());
    original.OwnMaterial().SetFloat("_FillAmount", 0.25f);
    MeshRenderer& copy = Instantiate(original);
    copy.OwnMaterial().SetFloat("_FillAmount", 1);
    copy.OwnMesh().Edit().positions[0].x = -5;

    EXPECT_EQ(original.SharedMaterial()->GetFloat("_FillAmount"), 0.25f);
    EXPECT_EQ(original.WorldBounds().min.x, -1);
    EXPECT_EQ(copy.WorldBounds().min.x, -5);
}

// Vertex 1 hangs half on each bone. Raising Head from 1 to 3 lifts it by 0.5 * 2 = 1, and Swell at
// 50 of 100 moves it half a unit back: (-1, 1, 0) becomes (-1, 2, -0.5). The body's turn and its
// distant place must not show, since Bake answers in the body's own space.
TEST_F(RendererTest, BonesAndBlendShapesPoseTheMeshOfACopy) {
    MeshData data = Square();
    data.boneWeights.resize(4);
    data.boneWeights[1] = {{0, 1}, {0.5f, 0.5f}};
    data.blendShapes = {{"Swell", std::vector<Vec3>(4, Vec3::Back), {}}};
    Node& body = stage.AddChild("Body", {5, 0, 40000}, {0, 90, 0});
    auto& skin = SkinnedMeshRenderer::AddTo(body, Mesh::Create(data), Material::Lit());
    skin.Bind({body.AddChild("Hip"), body.AddChild("Head", {0, 1, 0})});

    SkinnedMeshRenderer& copy = Instantiate(skin);
    copy.Self().Find("Head")->SetLocalPosition({0, 3, 0});
    copy.SetBlendShapeWeight(0, 50);
    EXPECT_TRUE(IsNear(copy.Bake().positions[1], {-1, 2, -0.5}));
    EXPECT_TRUE(IsNear(skin.Bake().positions[1], {-1, 1, 0}));
}

// Five repeats and the black square make the 6 instances. The other three drop out: one is far to
// the side, one is disabled, and one is on layer 3 while the mask 1 admits layer 0 alone.
TEST_F(RendererTest, RepeatsShareADrawAndWhatIsUnseenHasNone) {
    const MaterialPtr material = Material::Lit();
    for (int i = 0; i < 5; ++i) AddSquare(Vec3(0, 0, i), material);
    AddSquare({}, material).properties.SetColor("_Color", Color::Black);
    AddSquare({100, 0, 0}, material);
    AddSquare({}, material).SetEnabled(false);
    AddSquare({}, material).Self().layer = 3;
    camera.cullingMask = 1;

    const Pass pass = CameraPass(camera, Screen::Aspect, Unready::Wait);
    const std::vector<Batch> batches = VisibleBatches(pass);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].instances.size() + batches[1].instances.size(), 6u);
}

TEST_F(RendererTest, AFloorBehindTheWallDoesNotCoarsenShadows) {
    const auto texelSize = [&] {
        // A new pass for each call, or the floor added later would not be in it.
        return FitShadows(CameraPass(camera, Screen::Aspect, Unready::Wait), QualityLevels[1].shadows, 0)
            .value()
            .texelSize;
    };
    AddSquare({}, Material::Lit()).Self().SetLocalScale(50);
    const float wallAlone = texelSize();
    AddSquare({0, -4, 0}, Material::Lit()).Self().SetLocalScale(500).SetEuler({90, 0, 0});
    EXPECT_LT(texelSize(), wallAlone * 1.5f);
}

TEST_F(RendererTest, AnUnseenFigureCastsNoShadowWhereAnUnseenThingDoes) {
    AddSquare({0, 0, 5}, Material::Lit()).Self().SetLocalScale(50);
    Pass pass = CameraPass(camera, Screen::Aspect, Unready::Wait);
    ASSERT_EQ(pass.items.size(), 1u);
    const DrawItem wall = pass.items.front();
    // The pass is edited by hand to get an unseen caster in front of the wall. The reference stays
    // valid because nothing is appended after it.
    DrawItem& caster = pass.items.emplace_back(wall);
    caster.toEye = pass.view.ToEye(Affine::TRS({0, 0, 2}, {}));
    caster.visible = false;
    caster.castsShadow = true;
    for (const bool figure : {false, true}) {
        caster.castsOnlyWhenSeen = figure;
        // The wall itself is always one of the casters, so 1 means that the added item was left
        // out.
        EXPECT_EQ(FitShadows(pass, QualityLevels[1].shadows, 0).value().casters.size(), figure ? 1u : 2u);
    }
}

TEST_F(RendererTest, ADenseMeshCastsAThinnedShadowUntilItChanges) {
    const MeshPtr ball = Mesh::Create(Shapes::Sphere(5, 32).ToMeshData());
    const ThinnedIndices* caster = ball->ThinnedShadowCaster();
    ASSERT_NE(caster, nullptr);
    ASSERT_EQ(caster->runs.size(), 1u);
    EXPECT_LT(caster->runs[0].indexCount, ball->Data().indices.size() / 2);
    EXPECT_GT(caster->runs[0].indexCount, 0u);
    // The thinned indices point into the ball's own positions, so they must stay below that count.
    for (const std::uint32_t index : caster->indices) EXPECT_LT(index, ball->Data().positions.size());

    const MeshPtr square = Mesh::Create(Square());
    EXPECT_EQ(square->ThinnedShadowCaster()->indices, square->Data().indices);
    ball->Edit();
    EXPECT_EQ(ball->ThinnedShadowCaster(), nullptr);
}

TEST_F(RendererTest, ADeferredMeshIsBuiltOnceAndOnlyWhenWanted) {
    for (const bool ahead : {false, true}) {
        Graphics::BuildAssetsAhead(ahead);
        // Atomic because a mesh built ahead may be built on another thread.
        std::atomic<int> builds = 0;
        const MeshPtr mesh = Mesh::Deferred([&] {
            ++builds;
            return Square();
        });
        // With building ahead switched on the build may or may not have happened yet, so the count
        // is checked only in the other case.
        if (!ahead) EXPECT_EQ(builds, 0);
        EXPECT_EQ(mesh->Data().TriangleCount(), 2);
        Graphics::BuildAssetsAhead(false);
        EXPECT_EQ(builds, 1);
    }
}

// Scaled by 20, a plank is 40 high. The lower one ends at y = 0 and the upper one starts at -0.1,
// so they overlap; at 20.012 it starts at 0.012 and leaves a slit at the height of the camera's
// axis, which is 960 on the screen. The wall was added first and is read as the first item.
TEST_F(RendererTest, AWallIsHiddenByPlanksUnlessItShowsThroughAGap) {
    const MaterialPtr wall = Material::Lit();
    AddSquare({0, 0, 5}, wall).Self().SetLocalScale(50);
    AddSquare({0, -20, 0}, Material::Lit()).Self().SetLocalScale(20);
    Node& upperPlank = AddSquare({0, 19.9, 0}, Material::Lit()).Self().SetLocalScale(20);
    EXPECT_FALSE(CameraPass(camera, Screen::Aspect, Unready::Wait).items.front().visible);

    constexpr float OnePixel = 0.012f;
    upperPlank.SetPosition({0, 20 + OnePixel, 0});
    const DrawItem seen = CameraPass(camera, Screen::Aspect, Unready::Wait).items.front();
    ASSERT_TRUE(seen.visible);
    // The clip must span the slit from the left edge of the screen to the right one, or part of
    // the wall would be cut away.
    EXPECT_TRUE(seen.clip.value().Contains({0, 960}) && seen.clip->Contains({1080, 960}));
}
