#pragma once

/// A place on the kitchen's grid: `x` is the lane across the counter, `z` the row along it. `y` moves nothing.
struct Cell {
    int x = 0, y = 0, z = 0;

    bool operator==(const Cell&) const = default;
};
