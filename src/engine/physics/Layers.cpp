#include "engine/physics/Layers.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

int Layers::Named(std::string_view name) {
    constexpr int FirstNamed = 16;
    // Not reset with the run, so that a number kept in a constant stays true.
    static std::vector<std::string> names;
    const int layer = FirstNamed + static_cast<int>(std::ranges::find(names, name) - names.begin());
    if (layer >= Count) throw std::length_error("No layer is left for " + std::string(name));
    if (layer == FirstNamed + std::ssize(names)) names.emplace_back(name);
    return layer;
}
