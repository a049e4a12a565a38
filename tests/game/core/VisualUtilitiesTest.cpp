/*
 * Checks small visual helpers one at a time: material animation, mesh building, particle emission
 * and an animator state hook. The tests share no state, and a test builds its own engine before it
 * creates any nodes.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/utilities/AnimationSetBool.h"
#include "game/core/utilities/DissolveOverTime.h"
#include "game/core/utilities/MeshBuilder.h"
#include "game/core/utilities/ParticleSystemUtility.h"
#include "game/core/utilities/SnowOverTime.h"

TEST(VisualUtilities, SnowAndDissolveSwingOnlyTheirOwnMaterial) {
    Engine engine;
    const auto shared = std::make_shared<Material>();
    MeshRenderer& renderer = MeshRenderer::AddTo(Node::Create("Roof"), Mesh::Create(), shared);
    renderer.Self().Add<SnowOverTime>();
    renderer.Self().Add<DissolveOverTime>();

    engine.Step();
    EXPECT_NEAR(renderer.SharedMaterial()->GetFloat("_SnowAmount"), 0, 0.001);
    EXPECT_EQ(renderer.SharedMaterial()->GetFloat("_Cutoff"), 0);

    // Pi / 0.6 is about 5.24 s. By then the snow should stand at 1 and the cutoff at sin(2.62),
    // about 0.5, so the two run at different speeds without disturbing each other.
    const float halfSwing = Math::Pi / 0.6f;
    for (int step = 0; step < int(halfSwing * Time::StepsPerSecond); ++step) engine.Step();
    EXPECT_NEAR(renderer.SharedMaterial()->GetFloat("_SnowAmount"), 1, 0.001);
    EXPECT_NEAR(renderer.SharedMaterial()->GetFloat("_Cutoff"), std::sin(0.5f * halfSwing), 0.01);
    // The material that was handed in must stay as it was, or other renderers that use it would
    // change too.
    EXPECT_EQ(shared->GetFloat("_SnowAmount"), 0);
}

TEST(VisualUtilities, TheMeshBuilderKeepsSubmeshesApartAndStartsAfresh) {
    Engine engine;
    MeshBuilder builder("Fan", true, false);
    builder.AddSubmesh();
    for (const Vec3 corner : {Vec3::Zero, Vec3::Up, Vec3::Right, Vec3::Down}) builder.AddVertex(corner);
    // Submesh 1 is filled before submesh 0 on purpose. The indices must still come out in submesh
    // order, so submesh 1 starts after the three indices of submesh 0.
    for (const int index : {0, 2, 3}) builder.AddTraingle(index, 1);
    for (const int index : {0, 1, 2}) builder.AddTraingle(index, 0);
    builder.Populate();

    const MeshData& mesh = builder.Renderer().mesh->Data();
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh.SubmeshAt(1).firstIndex, 3u);
    EXPECT_EQ(builder.CountVertices(), 0);
    EXPECT_EQ(builder.CountTriangles(), 2);
}

TEST(VisualUtilities, EmissionReachesChildrenOnlyWhenAsked) {
    Engine engine;
    ParticleSystem& fire = Node::Create("Fire").Add<ParticleSystem>();
    const ParticleSystem& smoke = fire.Self().AddChild("Smoke").Add<ParticleSystem>();
    // The last argument decides whether the children follow: smoke stays on here and goes off with
    // the second call.
    ParticleSystemUtility::SetEmission(fire, false, false);
    EXPECT_FALSE(fire.emission);
    EXPECT_TRUE(smoke.emission);
    ParticleSystemUtility::SetEmission(fire, false, true);
    EXPECT_FALSE(smoke.emission);
}

TEST(VisualUtilities, EnteringAStateClearsItsBool) {
    Engine engine;
    Animator& animator = Node::Create("Cook").Add<Animator>();
    animator.SetBool("wave", true);
    AnimationSetBool("wave").OnStateEnter(animator, {});
    EXPECT_FALSE(animator.GetBool("wave"));
}
