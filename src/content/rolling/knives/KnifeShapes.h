#pragma once

#include <array>
#include <string>

#include "engine/model/Shape.h"

class Node;

/// The six knives, as every mini-game that cuts shows them.
///
/// The origin is the middle of the cutting edge, which runs along z and faces down. The blade is thin along x and its
/// tip points to +z; the handle is at -z. The edge is `EdgeLength` long, and a whole knife about 12.
namespace KnifeShapes {

enum class Kind { Default, Hunter, Samurai, Hand, Chainsaw, Guillotine };

constexpr std::array AllKinds{Kind::Default, Kind::Hunter, Kind::Samurai, Kind::Hand, Kind::Chainsaw, Kind::Guillotine};
constexpr float EdgeLength = 7;
/// The guillotine's frame stands on y = 0 with its posts at z = -4.1 and 4.1; this is how far its blade can rise.
constexpr float GuillotineLift = 3.6f;

/// Such as "K_Default".
std::string ItemName(Kind kind);

/// All that moves in a cut: the whole knife, but of the guillotine only its blade.
Shape Blade(Kind kind);
Shape GuillotineFrame();

/// A new child "Blade" that draws `Blade(kind)`; the chainsaw's has a running chain.
Node& AddBlade(Node& parent, Kind kind);

}  // namespace KnifeShapes
