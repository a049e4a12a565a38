#pragma once

#include "engine/model/Shape.h"

/// Foods that many dishes share. Each rests on y = 0, centred, sized for a plate of radius 5.
namespace Foods {

/// One grain, lying along x.
Shape RiceGrain(float length = 0.5f);
/// The top half of a grain, for `Scatter` over rice; 18 triangles.
Shape SunkenGrain(float length = 0.6f);
/// A pressed pillow of rice with about `grains` grains standing out of it.
Shape RiceBall(Vec3 size, int grains = 60);

/// Flat slices, 4.6 long (x), 2.1 wide and 0.5 thick, fine enough to `Bend`.
Shape SalmonSlice();
Shape TunaSlice();

/// 4.5 long (x) and 1.9 tall; about 1,900 triangles.
Shape SalmonNigiri();
Shape TunaNigiri();
/// Sweet omelette under a belt of nori.
Shape EggNigiri();
/// Any flat slice, arched over a pillow of rice.
Shape Nigiri(const Shape& slice);

/// A cut piece standing on end, of radius 1.3 and 1.6 tall; about 1,000 triangles.
Shape SalmonMaki();
Shape TunaMaki();
Shape Maki(Color fish, Color green, Color third);

/// A piped swirl, 1.6 wide.
Shape Wasabi();
/// A rosette of pickled slices, 1.9 wide.
Shape Ginger();
/// A garnish leaf, 3.4 long, pointing along +z from the origin.
Shape ShisoLeaf();

}  // namespace Foods
