/*
 * Builds the scenery of a rolling track. DressTrack puts one "Dressing" node under the track and
 * works out a length of the finish plus 36, and both the mat and the row of food beside it run to
 * that length. The mat is one repeated piece whose look comes from a function of its uv, while the
 * other shapes made here take their colours from Paint. The chequered band goes at the finish
 * itself, and the curtain stands just before the start.
 */
#include "content/rolling/tracks/TrackDressing.h"

#include "content/core/backdrops/NearDetail.h"
#include "content/kit/Foods.h"
#include "content/kit/Models.h"
#include "content/kit/Tableware.h"
#include "content/kit/Textures.h"
#include "content/rolling/sheets/PatternBrush.h"
#include "game/screens/hud/Curtain.h"

using namespace Shapes;

namespace {

// The small height lifts the mat off the table, and the finish squares lie at twice that, so that
// the three surfaces do not fight for the same depth.
constexpr float MatWidth = 6, MatPieceLength = 12, MatHeight = 0.015f;
/// The mat goes on past the finish, under the rolls that are lined up for cutting.
constexpr float RunOut = 36;
// PropSpacing is the step along the track from one thing to the next. PropReach is handed to the
// NearDetail of each.
constexpr float PropSpacing = 12, PropReach = 85;

// Paints one tile of the mat, with slats stacked along v. Each Mix lays a layer over the ones
// before it, so the order matters: the blue line comes last and runs unbroken over gaps and
// stitches.
Color BambooAt(Vec2 uv) {
    using namespace PatternBrush;
    // A whole number, so that a gap falls on the edge where one tile meets the next.
    constexpr int Slats = 14;
    // Seeded by the slat's index, so a slat has one shade across its whole width: at v 0.5 the
    // index is 7 and the seed 8.
    const float shade = Rng(Math::FloorToInt(uv.y * Slats) + 1).Value();
    const float toGap = ToWhole(uv.y * Slats);
    const float crown = Inside(ToWhole(uv.y * Slats - 0.6f), 0.12f, 0.14f);
    Color mat = Mix(Mix(Color::Hex(0xC88F48), 0xB67C3C, shade), 0xE2B56C, crown * 0.7f);
    mat = Mix(mat, 0x7C4A26, Inside(toGap, 0.07f, 0.07f) * 0.85f);
    // Threads run at u 1/6, 1/2 and 5/6, and the last factor breaks them near a gap, as if they
    // dipped between the slats.
    const float stitch = Inside(ToWhole(uv.x * 3 - 0.5f), 0.02f, 0.006f) * (1 - Inside(toGap, 0.08f));
    mat = Mix(mat, 0xF3E3B8, stitch * 0.8f);
    return Mix(mat, 0x27407A, Inside(ToWhole(uv.x), 0.045f, 0.004f));
}

Shape MatPiece() {
    const Shape mat =
        Flat({{-MatWidth / 2, 0}, {MatWidth / 2, 0}, {MatWidth / 2, MatPieceLength}, {-MatWidth / 2, MatPieceLength}});
    // Across the mat, u goes from 0.01 to 0.99, which stays clear of the tile's edge and puts a
    // blue line near either side. Along it, v grows by 2 over the 12 units of a piece, a whole
    // number, so the slats carry on from piece to piece.
    return mat.Move(0, MatHeight, 0).PlanarUv({0.98 / MatWidth, 0, 0}, {0, 0, 1 / MatWidth}, {0.5, 0});
}

MaterialPtr MatMaterial() {
    return Resources::Shared("BambooMat",
                             [] { return Material::Lit(Color::White, 1, Textures::Pattern(512, BambooAt)); });
}

// Two rows of eight squares, 0.75 wide, meet on the finish line. For i = 9 the column and row are
// both 1, which puts the square at x -2.25 and z 0, in white.
Shape FinishBanner() {
    constexpr int Squares = 8;
    constexpr float Side = MatWidth / Squares;
    Shape banner;
    for (int i = 0; i < 2 * Squares; ++i) {
        const int column = i % Squares, row = i / Squares;
        const Shape square = Flat({{0, 0}, {Side, 0}, {Side, Side}, {0, Side}});
        banner += square.Move(column * Side - MatWidth / 2, 2 * MatHeight, (row - 1) * Side)
                      .Paint((column + row) % 2 == 0 ? Palette::White : Palette::Indigo);
    }
    const Shape pole = Cylinder(0.09f, 4, 0, 6).OnFloor().Paint(Palette::DarkWood) +
                       Sphere(0.2f, 8).Move(0, 4, 0).Paint(Palette::Gold);
    const Shape flag = Extrude({{0, 0}, {-1.8, 0.6}, {0, 1.2}}, 0.08f).Move(0, 2.6f, 0).Paint(Palette::LanternRed);
    // The mat ends at x -3, so the pole stands just off it, and the flag points away from the
    // track.
    return banner + (pole + flag).Move(-3.5f, 0, 0);
}

Shape AvocadoHalves() {
    const Outline pear =
        SmoothLoop(Symmetric({{0, 1.7}, {0.6, 1.3}, {0.85, 0.3}, {1.15, -0.6}, {0.75, -1.35}, {0, -1.55}}), 2);
    // The pale flesh is a smaller copy set higher, which leaves a rim of dark skin around it. The
    // stone is added to one of the halves below.
    const Shape half =
        Slab(pear, 0.8f, 0.3f).Paint(Color::Hex(0x2F5D2C), 0.4f) +
        Slab(pear, 0.3f, 0.1f, 1).Scale(0.86f, 1, 0.9f).Move(0, 0.32f, 0).Paint(Color::Hex(0xCFE56E), 0.4f);
    const Shape stone = Sphere(0.56f, 10).Move(0, 0.45f, -0.45f).Paint(Palette::DarkWood, Gloss::Ceramic);
    return ((half + stone).Turn(0, 25, 0).Move(1, 0, 0) + half.Turn(0, -30, 0).Move(-1.4f, 0, 0.9f)).OnFloor();
}

Shape Garnishes() {
    const Shape food = Foods::Wasabi().Move(0.6f, 0, -0.7f) + Foods::Ginger().Move(-0.5f, 0, 0.7f);
    return Tableware::Plate(2.3f) + food.Move(0, Tableware::PlateTop / 2, 0);
}

Shape RiceBowl() {
    // Cutting the heap at 1.5 before the grains are scattered keeps them off the rice that would
    // lie deep in the bowl.
    const Shape heap = Ellipsoid({1.7, 1, 1.7}).Move(0, 1.6f, 0).Keep(Above(1.5f)).Paint(Palette::Rice, Gloss::Rice);
    return Tableware::Bowl(1.9f, 1.8f) + heap + heap.Scatter(Foods::SunkenGrain(0.55f), 26);
}

Shape SoyAndTea() {
    return Tableware::SoyDish().Scale(0.85f).Move(0.8f, 0, -1.3f) + Tableware::Cup().Scale(0.8f).Move(-0.8f, 0, 1.2f);
}

Shape CucumberBoard() {
    const Shape board = Box({3.2, 0.35, 5.4}, 0.16f, 1).OnFloor().Paint(Palette::DarkWood);
    // The axis lies at 0.9 with a radius of 0.55, so the cucumber rests on the board's top at
    // 0.35.
    const Shape whole = Capsule({0, 0.9, 0.2}, {-0.2, 0.9, 2}, 0.55f, 10).Paint(Palette::Cucumber, 0.6f);
    // The pale core is narrower but thicker than the green disc, so it stands out of the cut face
    // and leaves a green rim.
    const Shape slice = Cylinder(0.56f, 0.16f, 0, 10).Paint(Palette::Cucumber) +
                        Cylinder(0.47f, 0.19f, 0, 10).Paint(Color::Hex(0xDDF4B4), 0.7f);
    return board + whole + slice.Turn(-25, 0, 0).Row(4, {0.12, 0, -0.48}).Move(0.2f, 0.6f, -1.45f);
}

/// It hides the track while the camera flies in from the customer, and lifts as that arrives.
void AddCurtain(Node& dressing) {
    Node& curtain = Instantiate(Resources::Template("Screens/Curtain"), dressing);
    curtain.SetLocalPosition({0, 0, -2}).SetLocalScale(0.48f);
    curtain.Require<Curtain>().distanceTrigger = 17;
}

// Seeding with the rounded length gives a track the same things at each build. The draws come in a
// fixed order, place and then turn, and changing it would rearrange the existing tracks.
void AddSideProps(Node& dressing, float length) {
    constexpr std::array Props{Garnishes, AvocadoHalves, RiceBowl, CucumberBoard, SoyAndTea};
    Rng rng(Math::RoundToInt(length));
    // For a length of 96 this sets eight things, at z 6, 18 and so on up to 90, and the sixth is
    // the first kind again.
    for (int i = 0; i * PropSpacing < length; ++i) {
        const Vec3 place{-rng.Range(6.6f, 8.4f), 0, (i + 0.5f) * PropSpacing};
        Node& prop = AddModel(dressing, "Prop", Props[i % Props.size()], place);
        prop.SetLocalEuler({0, rng.Range(-35, 35), 0}).Add<NearDetail>().reach = PropReach;
    }
}

}  // namespace

void DressTrack(Node& track, float finishZ) {
    Node& dressing = track.AddChild("Dressing");
    const float length = finishZ + RunOut;
    // The first piece lies before the start, from -12 to 0. The last may run past the length: for
    // 100 it begins at 96 and ends at 108.
    for (float z = -MatPieceLength; z < length; z += MatPieceLength) {
        SetModel(dressing.AddChild("Mat", {0, 0, z}), MatPiece, MatMaterial()).castShadows = false;
    }
    AddModel(dressing, "FinishBanner", FinishBanner, {0, 0, finishZ});
    AddCurtain(dressing);
    AddSideProps(dressing, length);
}
