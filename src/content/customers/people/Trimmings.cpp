/*
 * Builds the coloured shapes that people wear on the trunk, in the space of the skeleton, whose
 * neck joint is at y = 18. Each function returns a new Shape made from its arguments, so there is
 * no shared state and no order of calls. Flat cloth is drawn as an outline in x and y and laid on
 * the body through Fabric, neck rings come from Roll, and waistbands are cut from the trunk
 * itself. Overlapping pieces of cloth pass different layer numbers.
 */
#include "content/customers/people/Trimmings.h"

#include "content/customers/people/Anatomy.h"
#include "content/kit/Palette.h"

using namespace Anatomy;
using namespace Shapes;

namespace Trimmings {
namespace {

Shape Fabric(const Outline& outline, Color color, int layer = 0) {
    return OnChest(Patch(outline, color, layer, Gloss::Cloth));
}

// The ring is flattened and tilted while it is still centred on the origin. With Move first, Turn
// would swing it round the figure's feet instead of tilting it in place.
Shape Roll(Color color, float radius, float thickness) {
    return Torus(radius, thickness, 16, 6)
        .Scale(1, 1, 0.9f)
        .Turn(10, 0, 0)
        .Move(0, 17.9f, 0.1f)
        .Paint(color, Gloss::Cloth);
}

Shape Knot(Color color, float y) {
    const Shape end = Bead({0.35, y - 0.95f}, {0.42, 0.95}, color, Gloss::Cloth).Move(0.15f, 0, 0.12f);
    return OnChest(end.Mirrored() + Bead({0, y}, {0.55, 0.5}, color, Gloss::Cloth).Move(0, 0, 0.25f));
}

}  // namespace

Shape Neckband(Color color) {
    return Roll(color, 2, 0.58f);
}

Shape Collar(Color color) {
    return Neckband(color) +
           Fabric(SmoothLoop({{0.05, 17.6}, {0.5, 16.3}, {1.7, 16.2}, {2.2, 17.5}}, 4), color, 3).Mirrored();
}

Shape SailorCollar(Color color, Color scarf) {
    const Shape flap = Fabric({{0, 15}, {2.75, 16.9}, {2, 17.9}, {1.2, 17.9}, {0, 16.3}}, color, 1);
    return Neckband(color) + flap.Mirrored() + Knot(scarf, 15.2f);
}

// The upper edge crosses the middle and ends at y = 13.4, behind the sash, which covers 12.6 ±
// 1.2, so 11.4 to 13.8. The lower edge stops at x = 0, about where the upper one crosses it.
Shape KimonoFront(Color edge, Color sash) {
    const Shape over = Stroke({{1.7, 17.8}, {0.3, 15.8}, {-1.3, 13.4}}, {0.45f}, edge);
    const Shape under = Stroke({{-1.7, 17.8}, {-0.9, 16.6}, {0, 15.6}}, {0.4f}, edge);
    return Neckband(edge) + OnChest(over + under) + Belt(sash, 12.6f, 2.4f);
}

Shape ShirtFront(Color shirt, Color lapel) {
    const Shape fold = Fabric({{0, 12.8}, {2.4, 16}, {1.9, 16.4}, {2.3, 17.2}, {1.5, 17.9}}, lapel, 2);
    return Neckband(shirt) + Fabric({{0, 12.8}, {1.6, 17.9}, {-1.6, 17.9}}, shirt) + fold.Mirrored();
}

Shape Tie(Color color) {
    return Fabric({{0, 13.2}, {0.65, 14}, {0.25, 16.6}, {-0.25, 16.6}, {-0.65, 14}}, color, 3) +
           OnChest(Bead({0, 16.8}, {0.5, 0.5}, color).Move(0, 0, 0.3f));
}

// The wing's point lies on x = 0, so the mirrored pair meets there and the ball covers the joint.
Shape BowTie(Color color) {
    const Shape wing = Extrude(RoundedLoop({{0, 0}, {1.6, -0.8}, {1.6, 0.8}}, 0.4f), 0.5f, 0.2f, 1);
    return (wing.Mirrored() + Sphere(0.42f, 6)).Move(0, 16.9f, 2.9f).Paint(color);
}

Shape Neckerchief(Color color) {
    return Roll(color, 2.25f, 0.6f) + Fabric(RoundedLoop({{0, 14.3}, {2.4, 17.4}, {-2.4, 17.4}}, 0.5f), color, 4);
}

Shape Scarf(Color color) {
    return Roll(color, 2.3f, 0.8f) + OnChest(Stroke({{1.3, 17}, {1.6, 15.6}, {1.5, 14}}, {0.55f, 0.75f}, color));
}

Shape Hood(Color color) {
    const Shape string = Stroke({{0.9, 17}, {1, 15.9}, {0.9, 14.7}}, {0.12f, 0.12f, 0.2f}, Palette::White);
    const Shape bag = Ellipsoid({2.8, 1.9, 1.4}, 10).Move(0, 16.9f, -2.6f).Paint(color, Gloss::Cloth);
    return Roll(color, 2.5f, 0.8f) + bag + OnChest(string).Mirrored();
}

Shape Buttons(Color color, float x) {
    return OnChest(Bead({x, 14}, {0.33, 0.33}, color).Move(0, 0, 0.1f).Row(3, {0, 1.5, 0}));
}

// The front pair is repeated on the back by negating z.
Shape Braces(Color color) {
    const Shape strap = Fabric({{1.3, 9.5}, {2.1, 9.5}, {2.3, 17.6}, {1.5, 17.8}}, color, 1).Mirrored();
    return strap + strap.Scale(1, 1, -1);
}

Shape Apron(Color color) {
    const Outline bib = Symmetric({{0, 8.4}, {2.9, 8.4}, {2.9, 12.4}, {1.9, 13.6}, {1.9, 15.8}, {0, 15.8}});
    const Shape strap = Fabric({{1.3, 15.7}, {1.9, 15.7}, {1.9, 17.9}, {1.3, 17.9}}, color);
    return Fabric(bib, color, 1) + strap.Mirrored() + Belt(color.Darker(0.15f), 11.8f, 0.6f);
}

// Cutting a slice from the trunk makes the band follow the body's outline. It is then widened by
// 4% in x and 6% in z to lie outside the body. The y factor must stay 1, because scaling from the
// floor would also shift the band's height.
Shape Belt(Color color, float height, float width) {
    const Shape ring = Trunk().Keep(Above(height - width / 2)).Keep(Below(height + width / 2));
    return ring.Scale(1.04f, 1, 1.06f).Paint(color, Gloss::Cloth);
}

Shape Necklace(Color color) {
    Shape beads;
    for (Vec3 place : Arc(2, 195, 345, 7))
        beads += Bead({place.x, 17.8f + place.y}, {0.38, 0.38}, color, Gloss::Metal, 6);
    return OnChest(beads.Move(0, 0, 0.1f));
}

Shape StarBadge(Color color) {
    return OnChest(Extrude(Star(5, 0.95f, 0.5f), 0.3f, 0.1f, 1).Move(-1.75f, 15, 0.2f)).Paint(color, Gloss::Metal);
}

}  // namespace Trimmings
