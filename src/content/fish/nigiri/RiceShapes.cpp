/*
 * Makes the look of each type of rice and registers the tube pieces and effects that show it.
 * LookOf holds the colours and surface of a type, and MadeOfRice turns any smooth body into that
 * rice, both for the pieces here and for callers elsewhere. A set made by MakeSet holds just
 * resource paths, which lead to the templates that RegisterRiceShapes registers, so both have to
 * spell them alike.
 */
#include "content/fish/nigiri/RiceShapes.h"

#include "content/kit/Effects.h"
#include "content/kit/Foods.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/data/EnumNames.h"

using namespace Shapes;

namespace {

constexpr float PieceLength = 0.4f;
/// An odd number, because a tube takes every second one.
constexpr int MiddlePieces = 3;
// With three middle pieces this is 4: piece 0 is the start, 1 to 3 are straight and 4 is the end.
// Loops over the pieces include it.
constexpr int LastPiece = MiddlePieces + 1;

// Decides what MadeOfRice lays on a body: grains, straws, or nothing at all for paste.
enum class Surface { Grains, Paste, Straws };

struct RiceLook {
    /// In stripes from side to side.
    std::vector<Color> colours;
    Surface surface;
    float gloss;
    /// The bed on which it shows best.
    Color bed;
};

// A look needs one colour at least, because MadeOfRice divides by their number and reads the
// first. A new type therefore needs its own case here.
RiceLook LookOf(RiceType type) {
    switch (type) {
        case RiceType::LightRice: return {{Palette::Rice}, Surface::Grains, Gloss::Rice, Palette::Quiet};
        case RiceType::DarkRice: return {{Color::Hex(0x5E3F7A)}, Surface::Grains, Gloss::Plastic, Palette::Paper};
        case RiceType::Rainbow:
            return {
                {Color::Hex(0xB48CF2), Palette::Sky, Color::Hex(0x86DB6E), Color::Hex(0xFFE14D), Color::Hex(0xFF7A8A)},
                Surface::Grains,
                Gloss::Rice,
                Palette::Indigo};
        case RiceType::Colgate:
            return {{Color::Hex(0x5FE0C8), Palette::White, Color::Hex(0xFF6B7A), Palette::White, Color::Hex(0x5FE0C8)},
                    Surface::Paste,
                    Gloss::Ceramic,
                    Palette::Purple};
        case RiceType::Hay: return {{Color::Hex(0xF7CF55)}, Surface::Straws, Gloss::Rice, Palette::GoLip};
        case RiceType::Poop: return {{Color::Hex(0x9C6536)}, Surface::Grains, Gloss::Plastic, Palette::Wall};
    }
    return {};
}

Shape Straws(const Shape& body, int count, int seed, const std::function<bool(Vec3, Vec3)>& shows) {
    // The straw is turned about the y axis, 1.2 long, and then laid down along z.
    const Shape straw = Lathe({{0, -0.6}, {0.08, -0.4}, {0.08, 0.4}, {0, 0.6}}, 4).Turn(90, 0, 0);
    // A speck is scattered only to find the places: the straws all lie along the tube.
    const Shape speck = Flat({{0, 0}, {0.01, 0}, {0, 0.01}});
    const Shape places = body.Scatter(speck, count, seed, shows);
    Rng rng(seed);
    Shape straws;
    // Each scattered speck adds its own vertices, so a step of one speck's count lands on the
    // first vertex of the next. That vertex is the speck's origin, and so the place for a straw.
    for (size_t i = 0; i < places.vertices.size(); i += speck.vertices.size()) {
        // A lean of up to 12 degrees in height and 20 sideways keeps the straws from looking
        // combed.
        straws += straw.Turn(rng.Range(-12, 12), rng.Range(-20, 20), 0).Move(places.vertices[i].position);
    }
    return straws;
}

/// Piece 0 has the rounded start of a tube, and the last its rounded end.
Shape Piece(RiceType type, int index) {
    // The outlines have radius 1 and are turned around y; laying them along z and scaling them
    // gives the oval of 1.8 by 1.3. A rounded piece reaches 0.42 beyond its 0.4 of length. The
    // opposite turns point the nose of piece 0 towards -z and that of the last towards +z.
    constexpr float Half = PieceLength / 2;
    const Outline rounded{{0, -Half - 0.42}, {0.45, -Half - 0.34}, {0.82, -Half - 0.05}, {1, Half}, {0, Half}};
    const Outline straight{{0, -Half}, {1, -Half}, {1, Half}, {0, Half}};
    const bool isEnd = index == 0 || index == LastPiece;
    const Shape body = Lathe(isEnd ? rounded : straight, 12)
                           .Turn(index == LastPiece ? -90 : 90, 0, 0)
                           .Scale(RiceTubeWidth / 2, RiceTubeHeight / 2, 1);

    const float openEnd = index == 0 ? 1 : -1;
    // Keeps grains off the underside and off the flat cuts where pieces meet, since they would
    // stick into the neighbour. An end piece has one cut, so its nose still gets grains; a middle
    // piece has two, hence the absolute value.
    const auto shows = [=](Vec3, Vec3 normal) {
        return normal.y > -0.6f && (isEnd ? normal.z * openEnd : std::abs(normal.z)) < 0.5f;
    };
    // The seed differs from piece to piece, so the grains don't repeat along a tube. The two skin
    // points match the places and the order of BoneA and BoneB in BuildPiece.
    return MadeOfRice(body, type, isEnd ? 16 : 8, index + 1, shows).Skin(1, Vec3::Forward * Half, Vec3::Back * Half);
}

void BuildPiece(Node& root, RiceType type, int index) {
    auto& piece = root.Add<ExtruderShape>();
    piece.lenght = PieceLength;
    piece.bounds = Bounds::FromCenter({}, {RiceTubeWidth, RiceTubeHeight, PieceLength});
    // The bones face as the links do.
    piece.boneA = root.AddChild("BoneA", Vec3::Forward * (PieceLength / 2), {0, 180, 0});
    // The two bones stand at the ends of the straight length, 0.4 apart, and between them they
    // bend the mesh.
    piece.boneB = root.AddChild("BoneB", Vec3::Back * (PieceLength / 2), {0, 180, 0});
    piece.boneAA = piece.boneA->AddChild("BoneAA");
    piece.boneBB = piece.boneB->AddChild("BoneBB");
    const MeshPtr mesh = SharedMesh([type, index] { return Piece(type, index); });
    SkinnedMeshRenderer::AddTo(root, mesh, Materials::Painted()).Bind({piece.boneA, piece.boneB});
}

void BuildHopperLoad(Node& root, RiceType type) {
    SetModel(root, [type] {
        const Shape mound = Lathe(Smooth({{2, 0}, {1.6, 0.65}, {0.8, 1.1}, {0, 1.25}}, 2), 16);
        return MadeOfRice(mound, type, 55, 1, {});
    });
    Effects::Steam(root.AddChild("Steam", {0, 1, 0}), 1.2f);
}

void BuildNozzleSpray(Node& root, RiceType type) {
    auto& crumbs = Effects::Stream(root, ParticleSprite::Crumb, 22);
    crumbs.tints = LookOf(type).colours;
    // In world space, crumbs that have left the nozzle fall where they are and don't travel along
    // with it.
    crumbs.space = ParticleSpace::World;
    crumbs.shape = ParticleShape::Ring(0.9f, 45);
    crumbs.startSpeed = {1.5, 3.5};
    crumbs.startSize = {0.2, 0.34};
    crumbs.startLifetime = {0.35, 0.55};
    crumbs.gravity = 14;
    crumbs.spin = {-300, 300};
}

std::shared_ptr<ExtruderShapeData> MakeSet(RiceType type) {
    const std::string path = ExtruderShapeData::PathOf(type);
    auto set = std::make_shared<ExtruderShapeData>();
    set->shapeType = type;
    // One path for each piece from 0 to 4, in the order of the tube, so that the index in the list
    // is the piece's number.
    for (int index = 0; index <= LastPiece; ++index) set->shapes.push_back(fmt::format("{}/Piece{}", path, index));
    set->physicMaterial = {.friction = 1, .bounciness = 0};
    set->_spawnEffect = path + "/Load";
    set->_createShapeEffect = path + "/Spray";
    set->_hotPlateMaterial = Material::Lit(LookOf(type).bed, 1);
    return set;
}

}  // namespace

Shape MadeOfRice(const Shape& body, RiceType type, int grains, int seed, const std::function<bool(Vec3, Vec3)>& shows) {
    const RiceLook look = LookOf(type);
    // Five colours on a tube 1.8 wide make stripes of 0.36. The body has to be centred on x 0,
    // because the borders are counted from minus half its width.
    const float width = body.Extent().Size().x, stripe = width / float(look.colours.size());
    const auto striped = [&](const Shape& shape, float shade) {
        Shape painted = shape.Paint(look.colours.front().Darker(shade), look.gloss);
        // Each pass repaints all that lies to the right of its border, here -0.54, -0.18, 0.18 and
        // 0.54, so the colours must go from left to right.
        for (size_t i = 1; i < look.colours.size(); ++i) {
            painted =
                painted.PaintIn(Beyond({i * stripe - width / 2, 0, 0}, Vec3::Right), look.colours[i].Darker(shade));
        }
        return painted;
    };
    switch (look.surface) {
        case Surface::Grains:
            // The body is painted a little darker than the grains, or they would hardly show. Both
            // use the body's borders, so a grain takes the colour of the stripe on which it lies.
            return striped(body, 0.06f) + striped(body.Scatter(Foods::SunkenGrain(0.7f), grains, seed, shows), 0);
        case Surface::Straws: return striped(body, 0.15f) + striped(Straws(body, grains, seed, shows), 0);
        case Surface::Paste: break;
    }
    // Paste ends here with the bare striped body; `grains`, `seed` and `shows` have no effect on
    // it.
    return striped(body, 0);
}

// Turns the numbers from 0 up to ShapeTypeCount into types, so the enum has to be numbered without
// gaps. The builders run later, which is why they capture the type and index by value.
void RegisterRiceShapes() {
    for (int number = 0; number < ExtruderShapeData::ShapeTypeCount; ++number) {
        const auto type = RiceType(number);
        const std::string path = ExtruderShapeData::PathOf(type);
        Resources::Register<ExtruderShapeData>(path, [type] { return MakeSet(type); });
        Resources::RegisterTemplate(path + "/Load", [type](Node& root) { BuildHopperLoad(root, type); });
        Resources::RegisterTemplate(path + "/Spray", [type](Node& root) { BuildNozzleSpray(root, type); });
        for (int index = 0; index <= LastPiece; ++index) {
            Resources::RegisterTemplate(fmt::format("{}/Piece{}", path, index),
                                        [type, index](Node& root) { BuildPiece(root, type, index); });
        }
    }
}
