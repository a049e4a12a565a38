#pragma once

#include "engine/model/Shape.h"

/// What a sauce jar looks like.
struct BottleLook {
    enum class Form { Squeeze, Cruet, Flask, Cone, Can };

    Form form;
    Color sauce, top, label;
    /// The mark on its label: about 1 across, facing -z.
    Shape (*emblem)();
};

/// A jar is 2 tall and centred; its spout ends at this height.
constexpr float SpoutHeight = 1.15f;

/// The see-through part, in the colour of what it holds.
Shape BottleBody(const BottleLook& look);
/// The collar, the spout and a label on each side.
Shape BottleTrim(const BottleLook& look);
Shape BottleCap(const BottleLook& look);

namespace Emblems {

Shape Drop();
Shape FriedEgg();
Shape Chilli();
Shape ChocolateBar();
Shape Rainbow();
Shape IceCream();
Shape Bolt();
Shape Volcano();
Shape Bubbles();

}  // namespace Emblems
