/*
 * Registers two billboard templates, a tall flag on a pole and a wide board on legs, and gives
 * their paths to the BanerController. Both go through BuildBillboard, which layers the shop's
 * poster, then a second surface with its own poster and gold frame just before it. A Format
 * carries the measures, so that sheet, frame and texture always agree in size.
 */
#include "content/core/MainScene.h"
#include "content/kit/Models.h"
#include "content/screens/Parts.h"
#include "engine/base/DataFiles.h"
#include "game/screens/billboards/ADSPlacement.h"
#include "game/screens/billboards/BanerController.h"
#include "game/screens/billboards/WorldAdsControll.h"

// A billboard faces +z. Its root may be put well above the floor, so its poles reach far down.

using namespace Shapes;

namespace {

constexpr const char* NarrowPath = "Billboards/Narrow";
constexpr const char* WidePath = "Billboards/Wide";
constexpr float PoleFoot = -80;
constexpr float TexelsPerUnit = 12;

struct Format {
    Vec2 size;
    float middleY;
};
// Narrow stands on the root's height, from 0 to 40. Wide hangs above it, from 7.5 to 22.5.
constexpr Format Narrow{{8, 40}, 20}, Wide{{96, 15}, 15};

Shape Sheet(Format format) {
    const auto pointAt = [format](float u, float v) {
        // u runs from +x to -x and v upwards: for Narrow, (0, 0) gives (4, 0) and (1, 1) gives
        // (-4, 40).
        return Vec3((0.5f - u) * format.size.x, format.middleY + (v - 0.5f) * format.size.y, 0);
    };
    return Shapes::Sheet(pointAt, 1, 1);
}

Shape Frame(Format format, Color color, float rim) {
    return Box({format.size.x + 2 * rim, format.size.y + 2 * rim, 0.8f}, 0.3f, 1)
        .Move(0, format.middleY, -0.5f)
        .Paint(color, Gloss::Wood);
}

/// A shop flag on a bamboo pole.
Shape FlagPole() {
    const float x = Narrow.size.x / 2 + 0.8f, top = Narrow.size.y + 0.8f;
    const Shape poles =
        Capsule({x, PoleFoot, 0}, {x, top + 2, 0}, 0.55f, 6) + Capsule({x + 1, top, 0}, {-x, top, 0}, 0.4f, 6);
    return Shape(poles).Paint(Palette::Bamboo, Gloss::Wood) + Frame(Narrow, Palette::Paper, 0.4f) +
           Sphere(1, 8).Move(x, top + 2.6f, 0).Paint(Palette::Gold, Gloss::Metal);
}

Shape SignBoard() {
    // The legs end behind the middle of the board. With a radius of 1.2 at z -1.6 they reach -0.4,
    // which stays behind the frame's front at -0.1.
    const Shape legs = Capsule({36, PoleFoot / 2, -1.6}, {36, Wide.middleY, -1.6}, 1.2f, 6).Mirrored();
    return Shape(legs).Paint(Palette::DarkWood, Gloss::Wood) + Frame(Wide, Palette::DarkWood, 1.4f);
}

TexturePtr Poster(const std::string& name, Format format) {
    // The key holds the name but not the format, so use a poster's name with one format only.
    return Resources::Shared("Posters/" + name, [&] {
        // Narrow becomes 96 by 480 texels and Wide 1152 by 180, so both are equally sharp.
        const Vec2 texels = format.size * TexelsPerUnit;
        return Texture::FromSvg(DataFiles::Read("sprites/screens/" + name + ".svg"), int(texels.x), int(texels.y));
    });
}

MeshRenderer& AddSheet(Node& parent, Format format, float z, TexturePtr poster) {
    Node& node = parent.AddChild("Poster", {0, 0, z});
    return SetModel(node, [format] { return Sheet(format); }, Material::Lit(Color::White, Gloss::Cloth, poster));
}

/// The shop's own poster, and before it the surface that takes over where in-world adverts are switched on.
void BuildBillboard(Node& root, Format format, const std::string& poster, const std::string& advert) {
    AddSheet(root, format, 0, Poster(poster, format));
    Node& holder = root.AddChild("Adverts");
    // At 0.4 the gold frame's front comes to 0.3, so it covers the shop's poster at 0 while the
    // holder is active.
    auto& surface = holder.AddChild("Surface", {0, 0, 0.4}).Add<ADSPlacement>();
    surface.textures = {Poster(advert, format), Poster(poster, format)};
    surface.animatedTexture = AddSheet(surface.Self(), format, 0, surface.textures[0]).Self();
    Node& frame = AddModel(surface.Self(), "Frame", [format] { return Frame(format, Palette::Gold, 0.6f); });
    surface.meshRenderers = {frame.Require<MeshRenderer>()};

    auto& control = holder.Add<WorldAdsControll>();
    control.root = holder;
    control.adinmo = surface.Self();
    // Runs last to reach every renderer: the pole or legs, which the caller must set on the root
    // beforehand, both sheets and the gold frame.
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) renderer->castShadows = false;
}

}  // namespace

void RegisterBillboards() {
    Resources::RegisterTemplate(NarrowPath, [](Node& root) {
        SetModel(root, FlagPole);
        BuildBillboard(root, Narrow, "poster_flag_sushi", "poster_flag_tea");
    });
    Resources::RegisterTemplate(WidePath, [](Node& root) {
        SetModel(root, SignBoard);
        BuildBillboard(root, Wide, "poster_board_fish", "poster_board_sushi");
    });
}

void AddBillboards(MainScene& scene) {
    auto& billboards = scene.AddManager<BanerController>("BanerController");
    billboards.baner_1x5 = NarrowPath;
    billboards.baner_32x5 = WidePath;
}
