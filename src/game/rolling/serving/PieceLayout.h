#pragma once

#include "engine/Core.h"

/// Makes a dish's slots, as its children, to suit the pieces that are to be served: a few are shown larger than many.
class PieceLayout : public Component {
public:
    struct Arrangement {
        /// The radius that a piece has room for.
        float room;
        /// The middles of the pieces, with the tier for y.
        std::vector<Vec3> places;
    };

    /// One slot for each piece, on which it lies face up. Those beyond the last arrangement's places get none.
    void Arrange(const std::vector<Ref<Node>>& pieces);

    /// From the fewest places up.
    std::vector<Arrangement> arrangements;
    float mostScale = 1;
};
