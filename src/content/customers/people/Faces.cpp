/*
 * Draws the features of each face from small strokes, patches and beads, laid out on a flat sheet
 * with x across and y up, and fitted to the head by `OnFace` as the last step. One table row per
 * `Face` holds its name, its blink flag and its drawing function, and `Name`, `Blinks` and
 * `Features` all read that row. Faces that blink are drawn without eyes, because `OpenEyes` makes
 * those as a separate shape that can be scaled shut. `CatFace` stands outside the table.
 */
#include "content/customers/people/Faces.h"

#include "content/customers/people/Anatomy.h"
#include "content/kit/Palette.h"

using namespace Anatomy;
using namespace Palette;
using namespace Shapes;

namespace Faces {
namespace {

// The eye on the positive x side; `Pair` mirrors it to -1.85.
constexpr Vec3 EyeCentre{1.85, EyeLine, 0};
constexpr Color EyeBrown = Color::Hex(0x2E1D1C), BrowBrown = Color::Hex(0x4F2E22), Throat = Color::Hex(0x7D1F2A);
constexpr Color Tongue = Color::Hex(0xF5707A), Rosy = Color::Hex(0xFF9088), Tear = Color::Hex(0x7FD0FF);

/// Both eyes from one drawn round the origin.
Shape Pair(const Shape& eye) {
    // The move has to come first: mirroring an eye that is still at the origin would lay it on
    // itself, and both copies would then move to the same side.
    return eye.Move(EyeCentre).Mirrored();
}

/// `slant` lifts the inner ends (worry) or, when negative, drops them (anger).
Shape Brows(float lift, float slant) {
    // Sad, with a slant of 0.36, puts the inner end at 1.51 and the outer at 0.88; Cross, with
    // lift -0.2 and slant -0.38, puts them at 0.57 and 1.13.
    const float y = 1.15f + lift;
    return Stroke({{1.25, y + slant}, {1.85, y + 0.13f}, {2.5, y - slant * 0.6f - 0.05f}}, {0.17f, 0.13f}, BrowBrown)
        .Mirrored();
}

Shape Cheeks(Color color = Rosy, float size = 1) {
    return Patch(Oval(0.72f * size, 0.46f * size, 12), color).Move(2.85f, -1.6f, 0).Mirrored();
}

/// Shut eyes, arched up in joy or, with a negative arch, down in peace.
Shape ShutEyes(float arch) {
    // Ends and middle move by half the arch in opposite directions, which keeps the eye centred on
    // its line: 0.55 gives ends at -0.275 and a middle at 0.275.
    return Pair(Stroke({{-0.7, -arch / 2}, {0, arch / 2}, {0.7, -arch / 2}}, {0.15f, 0.21f, 0.15f}, EyeBrown));
}

Shape SqueezedEyes() {
    // The two strokes meet on the side towards the nose, so the mirrored pair reads as > <.
    return Pair(
        (Stroke({{0.6, 0.5}, {-0.55, 0}}, {0.17f}, EyeBrown) + Stroke({{0.6, -0.5}, {-0.55, 0}}, {0.17f}, EyeBrown)));
}

Shape WideEyes(float pupil) {
    // The pupil sits slightly towards the nose and is moved forward so that the white does not
    // cover it. A small one gives alarm (0.25 for Burning), a larger one wonder (0.48 for
    // Surprised).
    return Pair(Bead({}, {0.92, 1.05}, White, Gloss::Plastic, 14) +
                Bead({-0.08, 0}, {pupil, pupil * 1.15f}, EyeBrown, 1, 10).Move(0, 0, 0.33f));
}

Shape EmblemEyes(const Outline& emblem, Color color) {
    return Pair(Extrude(emblem, 0.4f, 0.14f, 1).Move(0, 0, 0.15f).Paint(color, Gloss::Ceramic));
}

Shape SpiralEyes() {
    Outline spiral;
    // `XZ` drops the helix's height and leaves a flat spiral. Mirroring makes the two eyes wind in
    // opposite directions.
    for (Vec3 point : Helix(0.08f, 0.9f, 0, 2, 10)) spiral.push_back(point.XZ());
    return Pair(Stroke(spiral, {0.12f}, EyeBrown));
}

Shape CrossedEyes() {
    return Pair(Stroke({{-0.55, -0.55}, {0.55, 0.55}}, {0.17f}, EyeBrown) +
                Stroke({{-0.55, 0.55}, {0.55, -0.55}}, {0.17f}, EyeBrown));
}

/// Closed lips whose corners rise by `smile`.
Shape Lips(float halfWidth, float smile, Color color = Throat) {
    // Corners and middle shift opposite ways, keeping the mouth near -2.4. A smile of 0.5 has
    // corners at -2.15 and a middle at -2.525; -0.55 turns that into -2.675 and about -2.26.
    const float y = -2.4f + smile / 2;
    return Stroke(
        {{-halfWidth, y}, {-halfWidth / 2, y - smile * 0.75f}, {halfWidth / 2, y - smile * 0.75f}, {halfWidth, y}},
        {0.11f, 0.15f, 0.11f}, color);
}

Shape Grin(float halfWidth, float depth) {
    const float top = -2.05f, w = halfWidth;
    // Only one half is listed, from the top centre to the bottom centre; `Symmetric` supplies the
    // other.
    const Outline mouth = Symmetric(Smooth({{0, top - 0.06f},
                                            {w * 0.75f, top + 0.05f},
                                            {w, top - 0.08f},
                                            {w * 0.7f, top - depth * 0.72f},
                                            {0, top - depth}},
                                           2));
    // The teeth widen with the mouth but hang a fixed 0.33 below its top, so a deeper grin shows
    // more throat and not longer teeth.
    const Outline teeth =
        Symmetric({{0, top - 0.08f}, {w * 0.78f, top + 0.02f}, {w * 0.72f, top - 0.22f}, {0, top - 0.33f}});
    return Patch(mouth, Throat).Refine(0.7f) + Patch(teeth, White, 1) +
           Patch(Oval(w * 0.48f, depth * 0.21f, 10), Tongue, 1).Move(0, top - depth * 0.74f, 0);
}

Shape Gape(float width, float height) {
    return (Patch(Oval(width, height, 14), Throat) +
            Patch(Oval(width * 0.6f, height * 0.33f, 10), Tongue, 1).Move(0, -height * 0.55f, 0))
        .Move(0, -2.55f, 0);
}

Shape Wobble() {
    return Stroke({{-1.1, -2.6}, {-0.55, -2.3}, {0, -2.6}, {0.55, -2.3}, {1.1, -2.6}}, {0.13f}, Throat);
}

Shape TongueOut() {
    return Bead({0.1, -3}, {0.55, 0.62}, Tongue, Gloss::Fish, 10).Move(0, 0, 0.2f);
}

Shape Drop(Vec2 at, float size) {
    const Outline drop = Symmetric(Smooth({{0, -0.6}, {0.5, -0.2}, {0.3, 0.4}, {0, 1}}, 2));
    // Scaled before it is moved, so `at` is in face units whatever the size. It is not mirrored: a
    // face gets a single drop.
    return Extrude(drop, 0.4f, 0.16f, 1).Scale(size).Move({at, 0.2}).Paint(Tear, Gloss::Liquid);
}

Shape Coins() {
    return Pair(Bead({}, {1, 1}, Gold, Gloss::Metal, 14) +
                Patch(RoundedRect(0.7f, 0.7f, 0.15f, 1), Orange).Move(0, 0, 0.45f));
}

Shape MimePaint() {
    // The diamond lies wholly below the eye's centre, where it stays put while the separate eyes
    // blink.
    const Shape diamond = Patch({{0, -0.95}, {0.28, -1.3}, {0, -2}, {-0.28, -1.3}}, Charcoal, 1);
    return Pair(diamond) + Patch(Heart(1.3f), Red, 1).Move(0, -2.55f, 0);
}

Shape Smirk() {
    return Stroke({{-0.8, -2.5}, {0.3, -2.55}, {1.15, -2.05}}, {0.11f, 0.15f, 0.12f}, Throat);
}

// `blinks` must agree with `draw`. If it is true and `draw` adds eyes, the face gets two pairs; if
// it is false and `draw` adds none, it has no eyes.
struct Design {
    std::string_view name;
    bool blinks;
    Shape (*draw)();
};

/// In the order of `Face`.
constexpr Design Designs[] = {
    {"Calm", true, [] { return Brows(0, 0.04f) + Cheeks() + Lips(0.95f, 0.5f); }},
    {"Happy", true, [] { return Brows(0.15f, 0.08f) + Cheeks() + Grin(1.3f, 1.2f); }},
    {"Laughing", false, [] { return Brows(0.1f, 0.08f) + ShutEyes(0.55f) + Cheeks(Rosy, 1.15f) + Grin(1.5f, 1.35f); }},
    {"Sad", true, [] { return Brows(0, 0.36f) + Lips(0.9f, -0.55f) + Drop({2.3, -1.75}, 0.75f); }},
    {"Cross", true, [] { return Brows(-0.2f, -0.38f) + Lips(0.85f, -0.4f) + Cheeks(Red.Lighter(0.25f)); }},
    {"Burning", false,
     [] {
         return Brows(0.2f, 0.3f) + WideEyes(0.25f) + Cheeks(Red, 1.35f) + Gape(1.05f, 0.75f) + TongueOut() +
                Drop({3.4, 0.9}, 0.8f);
     }},
    {"Sick", false, [] { return Brows(0, 0.3f) + SqueezedEyes() + Cheeks(Avocado, 1.4f) + Wobble(); }},
    {"Greedy", false, [] { return Brows(0.3f, 0) + Coins() + Cheeks() + Grin(1.5f, 1.25f); }},
    {"Dizzy", false, [] { return Brows(0.2f, 0.2f) + SpiralEyes() + Cheeks(Purple.Lighter(0.35f)) + Wobble(); }},
    {"Stunned", false, [] { return Brows(0.1f, 0.25f) + CrossedEyes() + Lips(0.9f, -0.15f) + TongueOut(); }},
    {"Blissful", false, [] { return Brows(0, 0.12f) + ShutEyes(-0.45f) + Cheeks(Rosy, 1.15f) + Lips(1.15f, 0.65f); }},
    {"InLove", false, [] { return Brows(0.3f, 0.1f) + EmblemEyes(Heart(2), Red) + Cheeks() + Grin(1.15f, 1.1f); }},
    {"Disgusted", false, [] { return Brows(-0.1f, -0.3f) + SqueezedEyes() + Gape(1.05f, 0.5f) + TongueOut(); }},
    {"Starry", false,
     [] { return Brows(0.35f, 0.05f) + EmblemEyes(Star(5, 1.2f, 0.62f), Gold) + Cheeks() + Grin(1.4f, 1.3f); }},
    {"Mime", true, [] { return Brows(0.35f, 0.25f) + MimePaint() + Cheeks(Red, 0.8f); }},
    {"Surprised", false, [] { return Brows(0.35f, 0.12f) + WideEyes(0.48f) + Cheeks() + Gape(0.55f, 0.65f); }},
    {"Scared", false,
     [] { return Brows(0.25f, 0.38f) + WideEyes(0.27f) + Gape(1.15f, 0.6f) + Drop({3.4, 0.9}, 0.8f); }},
    {"Smug", true, [] { return Brows(-0.15f, -0.16f) + Cheeks() + Smirk(); }},
};
// Catches a missing or surplus row, but not two rows in the wrong order, which would silently swap
// faces.
static_assert(std::size(Designs) == static_cast<size_t>(Face::Count));

const Design& DesignOf(Face face) {
    // `Face::Count` is no valid argument: it would index one past the end.
    return Designs[static_cast<int>(face)];
}

Shape Glints(float size) {
    return (Bead({0.2, 0.32}, {0.2, 0.22}, White, 0) + Bead({-0.2, -0.38}, {0.09, 0.09}, White, 0, 6))
        .Scale(size)
        .Move(0, 0, 0.25f * size);
}

}  // namespace

std::string_view Name(Face face) {
    return DesignOf(face).name;
}

bool Blinks(Face face) {
    return DesignOf(face).blinks;
}

Shape Features(Face face) {
    return OnFace(DesignOf(face).draw());
}

Shape OpenEyes(bool withLashes) {
    Shape eye = Bead({}, {0.62, 0.88}, EyeBrown, Gloss::Plastic, 14).Fade({0, 0, 0}, {0, -1.2, 0}, Brown);
    if (withLashes) eye += Stroke({{0.3, 0.55}, {0.65, 0.55}, {0.92, 0.75}}, {0.14f, 0.06f}, EyeBrown);
    // The glints are repeated in a row, not mirrored, so both eyes catch the light on the same
    // side. The eyes are fitted at their true height and only then shifted to bring the eye line
    // to y = 0; the node that holds them has to put `EyeLine` back.
    return OnFace(Pair(eye) + Glints(1).Move(0, EyeLine, 0).Row(2, {EyeCentre.x * 2, 0, 0})).Move(0, -EyeLine, 0);
}

Shape CatFace(float pupil) {
    // The pupil's width is scaled by 0.2 at `pupil` 0, 0.6 at 0.5 and 1 at 1, while its height
    // stays the same.
    const Shape eye = Bead({}, {1.25, 1.3}, Avocado, 1, 14) +
                      Bead({}, {1, 1.1}, EyeBrown, 1, 14).Scale(Math::Lerp(0.2f, 1, pupil), 1, 1).Move(0, 0, 0.3f);
    const Shape mouth = Stroke({{0, -2}, {0.45, -2.45}, {1, -2.15}}, {0.12f}, Throat).Mirrored();
    return OnFace(Pair(eye + Glints(1.4f).Move(0, 0, 0.42f)) + mouth);
}

}  // namespace Faces
