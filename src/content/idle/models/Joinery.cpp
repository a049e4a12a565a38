/*
 * Turns basic geometry into painted parts such as blocks, posts, foliage, roofs and small dishes,
 * which room models add together. Many of the parts stand on y = 0 and are centred in x and z, so
 * a caller can stack them by height alone, while beads, lanterns and windows are centred on their
 * origin. A part's color and gloss are painted on, and Lit moves a shape to the glowing material's
 * slot. SlotMaterials lists the materials by slot, and FurnishVariant hands a model function and
 * its variant to Furnish.
 */
#include "content/idle/models/Joinery.h"

using namespace Shapes;

namespace Joinery {
namespace {

// Walks the corners in a fixed direction from low. Swapping the bounds of just one axis would
// reverse that direction.
Outline Rectangle(Vec2 low, Vec2 high) {
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

/// One slope of a roof, facing -z: from eaves `width` long and `depth` away up to a ridge `ridge` long.
Shape Slope(float width, float depth, float ridge, float height, Color tiles) {
    const auto pointAt = [=](float u, float v) {
        const float across = u * 2 - 1, low = 1 - v;
        // Lifts the eaves towards their corners by up to 0.3 of the height. The fourth power keeps
        // the middle flat, and low brings the lift to nothing at the ridge.
        const float flick = across * across * across * across * low * low * height * 0.3f;
        // The height factor makes the slope sag: halfway up, it has gained only 0.5 * 0.725, about
        // 0.36 of the height. Eaves lie at z = -depth and the ridge at 0.
        return Vec3{across * Math::Mix(width, ridge, v) / 2, height * v * (0.45f + 0.55f * v) + flick, -depth * low};
    };
    // An odd count, from 3 to 11, gives both outer strips the same shade. A width of 50 makes 3 *
    // 2 + 1 = 7.
    const int strips = std::clamp(int(width / 16), 1, 5) * 2 + 1;
    Shape slope;
    for (int strip = 0; strip < strips; ++strip) {
        const auto onStrip = [=](float u, float v) { return pointAt((float(strip) + u) / float(strips), v); };
        slope += Sheet(onStrip, 1, 2).Paint(strip % 2 == 0 ? tiles : tiles.Lighter(0.13f), Gloss::Plastic);
    }
    return slope;
}

}  // namespace

Shape Block(Vec3 size, Color color, float gloss) {
    // Rounds by 0.3 of the thinnest side, up to 1.1, so thin boards keep flat faces. A cushion 1.8
    // high gets 0.54.
    const float radius = Math::Min(size.MinComponent() * 0.3f, 1.1f);
    return Box(size, radius, 1).Paint(color, gloss).Move(0, size.y / 2, 0);
}

Shape Slat(Vec3 size, Color color, float gloss) {
    return Slab(Rectangle(size.XZ() / -2, size.XZ() / 2), size.y).Paint(color, gloss).OnFloor();
}

// The last profile point closes the top; the bottom stays open and should rest on something.
Shape Post(float radius, float height, Color color, int sides) {
    return Lathe({{radius, 0}, {radius, height}, {0, height}}, sides).Paint(color);
}

Shape Rod(Vec3 from, Vec3 to, float radius, Color color) {
    // Aim turns the rod about the origin, so the move to its start comes after. The ends are left
    // open, and from and to must differ for there to be a direction.
    return Lathe({{radius, 0}, {radius, Vec3::Distance(from, to)}}, 5).Aim(to - from).Move(from).Paint(color);
}

Shape Drum(float radius, float height, Color color, int sides, float gloss) {
    // The bevel follows the smaller of radius and height and stops at 0.7. A plate of radius 3.6
    // and height 0.5 gets 0.175.
    const float rim = Math::Min(Math::Min(radius, height) * 0.35f, 0.7f);
    return Lathe({{radius, 0}, {radius, height - rim}, {radius - rim, height}, {0, height}}, sides).Paint(color, gloss);
}

Shape Bead(Vec3 radii, Color color, int sides, float gloss) {
    return Ellipsoid(radii, sides).Paint(color, gloss);
}

Shape Ground(Vec2 low, Vec2 high, Color color, float gloss) {
    return Flat(Rectangle(low, high)).Paint(color, gloss);
}

Shape GroundDisc(float radiusX, float radiusZ, Color color, int points) {
    return Flat(Oval(radiusX, radiusZ, points)).Paint(color, 0);
}

Shape Tiles(Vec2 low, Vec2 high, int columns, int rows, const std::function<Color(int, int)>& colorOf, float gloss) {
    const Vec2 size{(high.x - low.x) / float(columns), (high.y - low.y) / float(rows)};
    Shape tiles;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            // Columns run along x and rows along z, both counted from low, and colorOf gets them
            // in that order.
            const Vec2 corner = low + size * Vec2(column, row);
            tiles += Ground(corner, corner + size, colorOf(column, row), gloss);
        }
    }
    return tiles;
}

Shape AtCorners(const Shape& part, float width, float depth) {
    // The second Row copies the pair made by the first, which gives four. Width and depth are
    // distances between the parts' middles.
    return part.Row(2, {width, 0, 0}).Row(2, {0, 0, depth});
}

Shape Foliage(Vec3 radii, Color color, int seed, int sides) {
    const Shape cloud = Ellipsoid(radii, sides).Lumpy(radii.y * 0.1f, radii.x * 0.9f, seed);
    return cloud.Paint(color.Darker(0.14f), Gloss::Cloth)
        .Fade({0, -radii.y / 2, 0}, {0, radii.y, 0}, color.Lighter(0.2f));
}

Shape Crown(Vec3 radii, Color color, int seed, int puffs) {
    // The generator is local, so the same arguments give the same crown. Another draw inside the
    // loop would change the puffs that follow.
    Rng rng(seed);
    Shape crown = Foliage(radii * 0.8f, color, seed, 8).Move(0, radii.y * 0.2f, 0);
    for (int puff = 0; puff < puffs; ++puff) {
        // Each puff strays by up to 0.4 of its share of the circle. Five puffs are 72 degrees
        // apart and stray at most 28.8, so they can't bunch up.
        const Vec2 out = Vec2::Polar((float(puff) + rng.Range(0, 0.4f)) * 360 / float(puffs), 0.62f);
        const Color shade = color.Darker(rng.Range(0, 0.08f));
        crown += Foliage(radii * rng.Range(0.42f, 0.54f), shade, seed + puff, 7)
                     .Move(out.x * radii.x, radii.y * rng.Range(-0.3f, 0.05f), out.y * radii.z);
    }
    return crown;
}

Shape SweptRoof(float width, float depth, float height, Color tiles, Color trim) {
    const float ridge = Math::Max(width - depth * 0.8f, 0.5f);
    const Shape front = Slope(width, depth / 2, ridge, height, tiles);
    // The side slope comes nearly to a point and is moved to the ridge's end before turning. At
    // width 50 and depth 30 the ridge is 26 and the side 12 deep, so its eaves reach 13 + 12 = 25,
    // half the width. Ring(2) adds the opposite pair.
    const Shape side =
        Slope(depth, (width - ridge) / 2, 0.01f, height, tiles.Darker(0.06f)).Move(0, 0, -ridge / 2).Turn(0, 90, 0);
    const float beam = height * 0.16f;
    const Shape crest = Slat({ridge + beam * 2, beam, beam * 1.2f}, trim).Move(0, height - beam * 0.3f, 0);
    const Shape fascia = Slat({width * 0.9f, beam, depth * 0.9f}, trim).Move(0, -beam, 0);
    return (front + side).Ring(2) + crest + fascia;
}

Shape Lantern(Color paper, float scale) {
    const Shape body = Lathe({{1.3, -3}, {2.4, -1.5}, {2.4, 1.5}, {1.3, 3}}, 7).Paint(paper, Gloss::Cloth);
    return (Lit(body) + Post(1.4f, 0.7f, Palette::Ink, 5).Move(0, 2.9f, 0)).Scale(scale);
}

Shape PaperWindow(float width, float height, Color frame, int columns) {
    const Shape paper = Lit(Stage::Panel(width, height, LampLight.Lighter(0.3f))).Move(0, 0, -0.3f);
    // Columns counts panes, so there is one bar fewer: four panes in a width of 22 take three
    // bars, 5.5 apart.
    const Shape uprights = Stage::Panel(0.6f, height, frame).Row(columns - 1, {width / float(columns), 0, 0});
    const Shape rails = Stage::Panel(width, 0.6f, frame).Row(2, {0, height / 3, 0});
    return Stage::Panel(width + 2.4f, height + 2.4f, frame) + paper + (uprights + rails).Move(0, 0, -0.6f);
}

// Moves the whole shape to the glowing slot, so parts that should stay dark, like a lantern's cap,
// are added afterwards.
Shape Lit(const Shape& shape) {
    return shape.Slot(Stage::GlowSlot);
}

Shape TinyNigiri(Color fish) {
    return Bead({1.7, 0.8, 1}, Palette::Rice, 5, Gloss::Rice).Move(0, 0.6f, 0) +
           Bead({2.1, 0.5, 1.1}, fish, 6, Gloss::Fish).Move(0, 1.3f, 0);
}

Shape TinyMaki() {
    // The roll's side has no top of its own. The rice disc closes it 0.1 below the rim, and the
    // salmon sits higher to stay visible.
    return Lathe({{1.2, 0}, {1.2, 1.4}}, 7).Paint(Palette::Nori) +
           GroundDisc(1.2f, 1.2f, Palette::Rice, 7).Move(0, 1.3f, 0) +
           GroundDisc(0.55f, 0.55f, Palette::Salmon, 5).Move(0, 1.5f, 0);
}

Shape TinyFish(Color back) {
    const Shape body = Bead({3.4, 0.9, 1.7}, back, 6, Gloss::Fish).Fade({0, 0, 0.4}, {0, 0, -1.7}, Palette::White);
    const Shape tail = Flat({{2.8, 0}, {5.4, -1.8}, {4.7, 0}, {5.4, 1.8}}).Paint(back.Darker(0.15f));
    return (body + tail + GroundDisc(0.4f, 0.4f, Palette::Ink, 5).Move(-2, 0.85f, 0.2f)).Move(0, 0.8f, 0);
}

std::vector<MaterialPtr> SlotMaterials() {
    // A material's position here is its slot number, so Stage::GlowSlot has to match the place of
    // Glowing.
    return {Materials::Painted(), Materials::Wood(), Materials::Glowing()};
}

// The same function and variant give the same key, so the model's result should depend on nothing
// but its variant. A builder that needs more, such as Table with its accent, doesn't fit this
// signature.
MeshRenderer& FurnishVariant(Node& node, Shape (*model)(int), int variant) {
    // As wide as the pointer, because the captured bytes are the mesh's key and padding would spoil it.
    return Furnish(node, [model, variant = intptr_t(variant)] { return model(int(variant)); });
}

}  // namespace Joinery
