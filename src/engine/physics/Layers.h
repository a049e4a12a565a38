#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

/// Names for the values of `Node::layer`.
namespace Layers {

constexpr int Count = 32;
constexpr int Default = 0;
/// Left out of the default ray mask.
constexpr int IgnoreRays = 2;

/// The layer of that name, given out at first use, from 16 up: lower ones can be used by number. Throws when none is
/// left.
int Named(std::string_view name);

}  // namespace Layers

/// A set of layers.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Default() { return All().Without(Layers::IgnoreRays); }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) mask = mask.With(layer);
        return mask;
    }

    constexpr LayerMask With(int layer) const { return {bits | 1u << layer}; }
    constexpr LayerMask Without(int layer) const { return {bits & ~(1u << layer)}; }
    constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
};
