#pragma once

class Libra;

namespace Kitchen {

/// The height of the pan on which the dish stands.
constexpr float ScaleHeight = 1;

/// The weighing scale, with its display towards the cook. Its gauge has no zones yet.
Libra& AddScale(Node& parent);

}  // namespace Kitchen
