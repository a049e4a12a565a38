#pragma once

#include "content/core/backdrops/Furnishings.h"
#include "content/core/backdrops/Stage.h"
#include "content/kit/Models.h"

/// The cheap parts from which the restaurant and the city are made. They are seen from far off, so a part has tens of
/// triangles. Each stands on y = 0 and shows its front to -z, unless it says otherwise.
namespace Joinery {

constexpr Color OldWood = Color::Hex(0xB5825A), Pine = Color::Hex(0xF0CB92), Walnut = Color::Hex(0x7C4830);
constexpr Color Lacquer = Color::Hex(0xD2322F), Ebony = Color::Hex(0x3B2B3A), Brass = Color::Hex(0xFFC632);
constexpr Color Stone = Color::Hex(0xC9C3CF), Lawn = Color::Hex(0x92D06A), Leaves = Color::Hex(0x49A85B);
constexpr Color Blossom = Color::Hex(0xFFB3CD), Water = Color::Hex(0x5CC4EC), LampLight = Color::Hex(0xFFE7A0);
constexpr Color Slate = Color::Hex(0x4C66A8), Rust = Color::Hex(0xC97A4A), FadedBlue = Color::Hex(0x7FB0C9);

/// A box with softened edges; 44 triangles.
Shape Block(Vec3 size, Color color, float gloss = Gloss::Wood);
/// A box with sharp edges, for slats and trims; 12 triangles.
Shape Slat(Vec3 size, Color color, float gloss = Gloss::Wood);
Shape Post(float radius, float height, Color color, int sides = 6);
/// A straight rod with open ends.
Shape Rod(Vec3 from, Vec3 to, float radius, Color color);
/// A drum with a softened upper rim.
Shape Drum(float radius, float height, Color color, int sides = 12, float gloss = Gloss::Wood);
/// A ball or an egg, centred on the origin.
Shape Bead(Vec3 radii, Color color, int sides = 6, float gloss = Gloss::Plastic);
/// A patch of ground between two corners, given as (x, z).
Shape Ground(Vec2 low, Vec2 high, Color color, float gloss = 0);
Shape GroundDisc(float radiusX, float radiusZ, Color color, int points = 12);
/// Ground in columns and rows, each tile coloured by its place.
Shape Tiles(Vec2 low, Vec2 high, int columns, int rows, const std::function<Color(int, int)>& colorOf, float gloss = 0);
/// Four copies, at the corners of a rectangle round the origin.
Shape AtCorners(const Shape& part, float width, float depth);
/// A lumpy cloud of leaves, lighter on top, centred on the origin.
Shape Foliage(Vec3 radii, Color color, int seed, int sides = 10);
/// A tree's crown: such a cloud, with smaller ones bulging from it.
Shape Crown(Vec3 radii, Color color, int seed, int puffs = 6);
/// A hipped roof whose eaves sweep upwards, with a ridge along x.
Shape SweptRoof(float width, float depth, float height, Color tiles, Color trim);
/// A paper lantern hanging by its centre.
Shape Lantern(Color paper, float scale = 1);
/// A window of lit paper behind a lattice, centred on the origin.
Shape PaperWindow(float width, float height, Color frame, int columns = 3);
/// Marks a part as lit from within.
Shape Lit(const Shape& shape);
/// A piece of nigiri, 4 long, of 70 triangles.
Shape TinyNigiri(Color fish);
Shape TinyMaki();
/// A fish lying on its side with its head to -x; 9 long.
Shape TinyFish(Color back);

/// The materials for the slots that these parts use.
std::vector<MaterialPtr> SlotMaterials();

/// Has the node draw what the builder makes from these parts.
template <std::invocable Builder>
MeshRenderer& Furnish(Node& node, Builder builder) {
    MeshRenderer& renderer = SetModel(node, builder);
    renderer.SetMaterials(SlotMaterials());
    return renderer;
}

/// The same for one of a numbered family of models.
MeshRenderer& FurnishVariant(Node& node, Shape (*model)(int), int variant);

}  // namespace Joinery
