#pragma once

#include <vector>

#include "engine/model/Shape.h"

/// Lumps that melt into one smooth body, for heads, animals, fish and dollops. `Paint`, `Blend`, `Carve` and
/// `Mirror` hold for the lumps added after them; `Mesh` ends the chain. Borders between colours are crisp.
class Clay {
public:
    Clay& Paint(Color color, float gloss = Shape::DefaultGloss);
    /// The distance over which later lumps melt into what is there; 0 leaves a crease.
    Clay& Blend(float distance);
    /// Later lumps take clay away, and leave their paint in the hollow.
    Clay& Carve(bool carve = true);
    /// Later lumps come with their mirror image in x.
    Clay& Mirror(bool mirror = true);

    Clay& Ball(Vec3 centre, float radius);
    /// An ellipsoid, turned by Euler angles.
    Clay& Egg(Vec3 centre, Vec3 radii, Vec3 turn = {});
    /// A round-ended rod that changes thickness from end to end.
    Clay& Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius);
    /// Limbs along a smooth curve through the points: a tail, a tentacle, a lock of hair.
    Clay& Strand(const std::vector<Vec3>& points, float fromRadius, float toRadius);
    /// A box with edges rounded by `radius`.
    Clay& Block(Vec3 centre, Vec3 size, float radius, Vec3 turn = {});
    /// A torus, lying flat unless turned.
    Clay& Hoop(Vec3 centre, float radius, float thickness, Vec3 turn = {});

    /// About how far the point is from the surface; negative inside.
    float Distance(Vec3 point) const;
    /// The direction away from the surface.
    Vec3 Normal(Vec3 point) const;

    /// The surface, reduced to about `triangles` (colour borders add some). Parts thinner than a thirtieth of the
    /// whole may break up: make those from primitives, or raise `cells`, the grid's size along the longest side.
    Shape Mesh(int triangles, int cells = 0) const;

private:
    enum class Kind { Egg, Limb, Block, Hoop };

    struct Finish {
        Color color{1, 1, 1, 1};
        float gloss = Shape::DefaultGloss;
    };

    struct Lump {
        Kind kind = Kind::Egg;
        Vec3 centre;
        /// Radii, half sizes, or the way to a limb's far end.
        Vec3 extent;
        float radius = 0, endRadius = 0;
        Quat untwist;
        bool isTurned = false;
        float blend = 0;
        bool carves = false, mirrored = false;
        int finish = 0;

        float Distance(Vec3 point) const;
    };

    Clay& Add(Kind kind, Vec3 centre, Vec3 extent, float radius, float endRadius, Vec3 turn);
    Bounds Extent() const;
    Shape Painted(Shape shape) const;

    std::vector<Lump> lumps;
    std::vector<Finish> finishes{Finish{}};
    /// Holds the settings for the lumps to come.
    Lump next;
};
