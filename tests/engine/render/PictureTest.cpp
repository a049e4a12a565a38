/*
 * Draws small scenes into an offscreen window and compares pixels with colours worked out
 * beforehand. The fixture runs the graphics at 270 by 480 and sets 540 by 960 afterwards. SeenAt
 * draws a frame, projects a point of the stage and reads the pixel there; as it draws anew on each
 * call, a change to the scene shows in the next one. Icons, camera targets and the window's
 * picture are read back as images directly.
 */
#include "engine/base/DataFiles.h"
#include "engine/model/Primitives.h"
#include "engine/model/Shape.h"
#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Icon.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTest.h"
#include "engine/render/Screen.h"
#include "engine/scene/Resources.h"

#include <filesystem>

namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

// Compares channel by channel, alpha too, and lets the worst one differ by `tolerance` out of 255.
// The plus signs print the bytes as numbers instead of characters.
testing::AssertionResult IsColor(Pixel actual, Color expected, int tolerance = 2) {
    const Pixel wanted = Pixel::From(expected);
    const int error = std::max({std::abs(actual.r - wanted.r), std::abs(actual.g - wanted.g),
                                std::abs(actual.b - wanted.b), std::abs(actual.a - wanted.a)});
    if (error <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << +actual.r << ", " << +actual.g << ", " << +actual.b << ", " << +actual.a;
}

class PictureTest : public RenderTest {
protected:
    PictureTest() {
        Screen::SetWindowSize(270, 480);
        Graphics::Start();
    }
    ~PictureTest() override {
        Graphics::Stop();
        Screen::SetWindowSize(540, 960);
    }

    /// Draws a frame and answers the pixel at which a point of the stage shows.
    Pixel SeenAt(Vec3 point, Unready unready = Unready::Wait) {
        Graphics::DrawFrame(unready);
        const Vec2 at = camera.WorldToScreenPoint(stage.TransformPoint(point)).XY() * Screen::PixelScale();
        const Image frame = Graphics::ReadFrame();
        // Screen points count up from the bottom, image rows down from the top, so in a frame of
        // 480 rows a y of 0 is row 479.
        return frame.At(Math::FloorToInt(at.x), frame.height - 1 - Math::FloorToInt(at.y));
    }

    // As a member, the window exists before the constructor's body starts the graphics and goes
    // only after the destructor's body has stopped them.
    Window window{Window::Kind::Offscreen, 270, 480};
};

}  // namespace

TEST_F(PictureTest, LightAndShadowFollowTheFormulaFarFromTheOrigin) {
    const Color albedo = Color::Hex(0xEDBE80);
    stage.SetPosition({0, 0, 50000});
    stage.AddChild("Light", {}, {0, 45, 0}).Add<Light>();
    AddSquare({}, Material::Lit(albedo, 0)).Self().SetLocalScale(10);
    const Color ambient{0.555, 0.5, 0.54};
    // The key's alpha of 0 leaves the ambient's alpha as it is in the sum. Light and albedo are
    // combined in linear values, and only the result is turned to sRGB.
    const Color key = Color{0.55, 0.5, 0.38, 0} * Math::SmoothStep(-0.25f, 0.85f, Math::CosDeg(45));
    EXPECT_TRUE(IsColor(SeenAt({}), (albedo.ToLinear() * (ambient + key)).ToSrgb()));

    // Out of view itself.
    MeshRenderer& caster = AddSquare({-6, 0, -6}, Material::Lit());
    // A light turned 45 degrees about y shines along (1, 0, 1), so a caster at (-6, 0, -6) lies
    // right on its way to the origin.
    EXPECT_TRUE(IsColor(SeenAt({}), (albedo.ToLinear() * ambient).ToSrgb()));

    caster.OwnMaterial().shader = Shader::Load("cut_height");
    // The caster stands above a plane at -5 and is cut away entirely. Its shadow must go with it,
    // so the shadow has to follow the caster's own shader.
    caster.properties.SetVector("_CutPlanePos", Vec3{0, -5, 0});
    EXPECT_TRUE(IsColor(SeenAt({}), (albedo.ToLinear() * (ambient + key)).ToSrgb()));
}

TEST_F(PictureTest, TexturesStandUprightAndMirroredMeshesShow) {
    Image picture(64, 64, Blue);
    picture.Draw(Image(32, 32, Red), 0, 0);
    Node& node = AddSquare({}, Material::Unlit(Color::White, Texture::Create(picture))).Self();
    EXPECT_TRUE(IsColor(SeenAt({-0.5, 0.5, 0}), Red));
    // Mirroring reverses the winding of the triangles. Unless the renderer allows for that, the
    // front would be culled as a back.
    node.SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(IsColor(SeenAt({0.5, 0.5, 0}), Red));
    node.SetEuler({0, 180, 0});
    EXPECT_TRUE(IsColor(SeenAt({}), Color::Black));
}

TEST_F(PictureTest, AnUndrawnTextureLetsGoOfItsMemoryAndComesBackTheSame) {
    std::array<int, 3> paintings{};  // Of the first two, and of one that is drawn all along
    const std::array<TexturePtr, 3> textures{
        Texture::OnDemand(8, 8, [&] { return ++paintings[0], Image(8, 8, Red); }),
        Texture::OnFirstDraw(8, 8, [&](bool) { return ++paintings[1], std::optional(Image(8, 8, Green)); }),
        Texture::Create(Image(8, 8, Blue))};
    const std::array places{Vec3{-2, 0, 0}, Vec3{0, 0, 0}, Vec3{2, 0, 0}};
    const std::array colors{Red, Green, Blue};
    std::vector<Node*> squares;
    for (int i = 0; i < 3; ++i)
        squares.push_back(&AddSquare(places[i], Material::Unlit(Color::White, textures[i])).Self());
    AddSquare({0, 2, 0},
              Material::Unlit(Color::White, Texture::OnDemand(8, 8, [&] { return ++paintings[2], Image(8, 8, Red); })));
    // Painted on the spot, with no frame of holes, and once only though the CPU lets the pixels go.
    for (int frame = 0; frame < 2; ++frame) {
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(IsColor(SeenAt(places[i], Unready::Skip), colors[i]));
    }
    EXPECT_EQ(paintings, (std::array{1, 1, 1}));

    for (Node* square : squares) square->SetActive(false);
    // One frame without the squares leaves their textures undrawn, while the extra square at
    // height 2 keeps its own in use.
    Graphics::DrawFrame(Unready::Wait);
    Graphics::ReleaseUndrawnTextures(1);
    for (Node* square : squares) square->SetActive(true);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(IsColor(SeenAt(places[i]), colors[i]));
    // The two released textures were painted a second time. Blue has no painter to call, yet came
    // back as well.
    EXPECT_EQ(paintings, (std::array{2, 2, 1}));
}

TEST_F(PictureTest, ADenseMeshThatShowsSmallIsDrawnFromAThinnedCopy) {
    const MeshPtr ball = Mesh::Create(Shapes::Sphere(1, 32).ToMeshData());
    Node& node = MeshRenderer::AddTo(stage.AddChild("Ball"), ball, Material::Lit(Red)).Self();
    const auto whole = static_cast<int>(ball->Data().indices.size() / 3);
    // Close up, at least as many triangles are drawn as the mesh has; at 200 away there must be
    // fewer, and the ball must still show.
    for (const auto& [z, thinned] : {std::pair{0.f, false}, {200.f, true}}) {
        node.SetLocalPosition({0, 0, z});
        Graphics::DrawFrame(Unready::Skip);
        EXPECT_FALSE(IsColor(SeenAt({0, 0, z}, Unready::Skip), Color::Black, 40));
        EXPECT_EQ(Graphics::Stats().triangles < whole, thinned) << z;
    }
}

TEST_F(PictureTest, BlendedSurfacesGoBackToFrontAndSolidsIgnoreAlpha) {
    AddSquare({0, 0, -2}, Material::Unlit(Green, nullptr, BlendMode::Additive));
    AddSquare({0, 0, -1}, Material::Unlit(Red.WithAlpha(0.5f), nullptr, BlendMode::Transparent));
    AddSquare({}, Material::Unlit(Blue.WithAlpha(0.3f)));
    // Blue is solid, so its 0.3 is ignored and gives (0, 0, 1). Half red over it makes (0.5, 0,
    // 0.5), and green adds up to (0.5, 1, 0.5). With green before red it would be (0.5, 0.5, 0.5).
    EXPECT_TRUE(IsColor(SeenAt({}), {0.5, 1, 0.5}));
}

TEST_F(PictureTest, AnOrderedPassPutsMeshesBetweenLayers) {
    MeshRenderer& near = AddSquare({0, 0, -1}, Material::Unlit(Red));
    MeshRenderer& far = AddSquare({1, 0, 1}, Material::Unlit(Green));
    // The order of the list decides, not depth: green lies behind red but comes last and covers
    // it. The clip holds the white quad to the left half of the screen until the empty clip lifts
    // it.
    camera.orderedPass = [&](DrawList& list) {
        list.AddQuad(nullptr, {{-9, -9}, {9, 9}}, Blue);
        list.AddRenderer(near);
        list.SetClip(Rect{{0, 0}, {Screen::Width / 2, Screen::Height}});
        list.AddQuad(nullptr, {{-9, -9}, {9, 0}}, Color::White);
        list.SetClip({});
        list.AddRenderer(far);
    };
    EXPECT_TRUE(IsColor(SeenAt({-0.5, 0.5, 0}), Red));
    EXPECT_TRUE(IsColor(SeenAt({-0.5, -0.5, 0}), Color::White));
    EXPECT_TRUE(IsColor(SeenAt({0.5, 0.5, 0}), Green));
    EXPECT_TRUE(IsColor(SeenAt({1, -3, 0}), Blue));
}

TEST_F(PictureTest, AnIconFramesATemplateAndACameraFillsItsTexture) {
    Resources::RegisterTemplate("Model", [&](Node& root) {
        MeshRenderer::AddTo(root.AddChild("Part", {30, 5, 0}), square, Material::Unlit(Red));
    });
    const Image icon = Icon::Render(Resources::Template("Model"),
                                    {.width = 100, .height = 100, .pitch = 0, .yaw = 0, .silhouette = Green});
    // Column 3 is still margin and 8 is already model; 91 mirrors 8 on the far side (99 - 8). The
    // part sits at (30, 5, 0), so the icon has to frame the model where it is, not at the origin.
    EXPECT_EQ(icon.At(3, 50).a, 0);
    EXPECT_TRUE(IsColor(icon.At(8, 8), Green));
    EXPECT_TRUE(IsColor(icon.At(91, 91), Green));

    AddSquare({}, Material::Unlit(Color::White, Icon::Of("Model")));
    camera.targetTexture = Texture::RenderTarget(64, 64);
    Graphics::DrawFrame(Unready::Wait);
    EXPECT_TRUE(IsColor(camera.targetTexture->Pixels().At(32, 32), Red));
}

TEST_F(PictureTest, ASilhouetteInReliefKeepsTheModelsLightAndShade) {
    Resources::RegisterTemplate("TwoTone", [&](Node& root) {
        MeshRenderer::AddTo(root.AddChild("Light", {-1, 0, 0}), square, Material::Unlit(Color::White));
        MeshRenderer::AddTo(root.AddChild("Dark", {1, 0, 0}), square, Material::Unlit(Color::Black));
    });
    const Image icon =
        Icon::Render(Resources::Template("TwoTone"),
                     {.width = 200, .height = 100, .pitch = 0, .yaw = 0, .silhouette = Green, .relief = 0.5f});
    const Pixel one = icon.At(50, 50), other = icon.At(150, 50);
    const Color light = Green.Lighter(0.5f), dark = Green.Darker(0.5f);
    // Either order passes, so the test does not depend on the side from which the icon looks. One
    // half must be the lighter green and the other the darker.
    EXPECT_TRUE((IsColor(one, light) && IsColor(other, dark)) || (IsColor(one, dark) && IsColor(other, light)))
        << +one.r << ", " << +one.g << " and " << +other.r << ", " << +other.g;
    EXPECT_EQ(icon.At(100, 2).a, 0);
}

TEST_F(PictureTest, AnIconReleasesWhatWasBuiltOnlyForIt) {
    std::map<std::string, std::weak_ptr<Mesh>> meshes;
    for (const std::string path : {"Shown", "Played"}) {
        Resources::RegisterTemplate(path, [&, path](Node& root) {
            const MeshPtr mesh = Resources::Shared(path, [&] { return square->Clone(); });
            // The map holds weak pointers, so it does not keep the meshes alive itself.
            meshes[path] = mesh;
            MeshRenderer::AddTo(root, mesh, Material::Unlit(Red));
        });
        AddSquare({}, Material::Unlit(Color::White, Icon::Of(path)));
    }
    // Built here apart from its icon, this template's mesh is not the icon's alone and must
    // outlive it.
    Resources::Template("Played");
    Graphics::DrawFrame(Unready::Wait);
    EXPECT_TRUE(meshes.at("Shown").expired());
    EXPECT_FALSE(meshes.at("Played").expired());
}

TEST_F(PictureTest, EveryShaderCompilesAtEveryQuality) {
    AddSquare({}, Material::Lit());
    for (const std::string& file : DataFiles::List(Shader::Folder, ".glsl")) {
        AddSquare({}, Material::Custom(std::filesystem::path(file).stem().string()));
    }
    for (int level = 0; level < Graphics::QualityLevelCount; ++level) {
        Graphics::SetQualityLevel(level);
        EXPECT_FALSE(IsColor(SeenAt({}), Color::Black));
    }
}

TEST_F(PictureTest, TheWindowsPictureHasTheFrameBetweenOpaqueMargins) {
    camera.backgroundColor = Red;
    // One window is taller than the frame's shape, one wider, and one is a single pixel off.
    for (const auto& [width, height] : {std::pair{270, 585}, {301, 240}, {271, 480}}) {
        Screen::SetWindowSize(width, height);
        Graphics::DrawFrame(Unready::Wait);
        Graphics::Present();
        const Image picture = Graphics::ReadWindow();
        const Screen::Viewport area = Screen::PlayArea();
        EXPECT_EQ(std::pair(picture.width, picture.height), std::pair(width, height));
        // The scene is empty, so the frame is plain red. An equal count shows that it fills the
        // play area and that no red falls into the margins.
        EXPECT_EQ(std::ranges::count(picture.pixels, Pixel::From(Red)), area.width * area.height);
        EXPECT_EQ(std::ranges::count(picture.pixels, 255, &Pixel::a), width * height);
    }
}

TEST_F(PictureTest, EachFrameButTheFirstReportsItsTime) {
    std::vector<float> times;
    Graphics::OnFrame().Subscribe(&camera, [&](float seconds) { times.push_back(seconds); });
    for (int frame = 0; frame < 3; ++frame) Graphics::DrawFrame(Unready::Wait);
    // Time is measured from one frame to the next, so three frames give two values.
    ASSERT_EQ(times.size(), 2u);
    EXPECT_GT(times.back(), 0);
}
