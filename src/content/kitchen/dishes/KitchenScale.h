#pragma once

class Libra;

namespace Kitchen {

/// The weighing gauge, standing on the table beside a dish put down at the middle of `parent`, with its display
/// towards the cook. It has no zones yet.
Libra& AddScale(Node& parent);

}  // namespace Kitchen
